/*
 * Makes the button for one lane, with a touch area at least as wide as that lane's entry in
 * `HERO_AREAS`, and leaves its position to the caller.
 */
#include "app/gameplay/HeroAreas.h"

#include "app/display/Widgets.h"

namespace app {

std::shared_ptr<platform::Button> addHeroStrip(platform::Container& parent, int lane, double height) {
    auto strip = parent.add<platform::Button>();
    strip->setSkin(platform::Button::Look::UP, uiTexture("action_button_up"));
    strip->setMinTouchSize(HERO_AREAS[lane].width, height);
    strip->alignPivot();
    return strip;
}

} // namespace app
