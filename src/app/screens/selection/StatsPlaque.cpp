/*
 * Shows two numbers on a plate, which is added first so that it lies beneath them.
 */
#include "app/screens/selection/StatsPlaque.h"

#include "app/display/Widgets.h"

namespace app {

namespace {

// The health box spans 2 to 34 and the attack box starts at 30, so they overlap by 4. Both are
// aligned to the top left, which keeps their figures on separate lines.
constexpr platform::Size FIGURE_BOX{100, 32};
constexpr platform::Point HEALTH_PLACE{46, 2};
constexpr platform::Point ATTACK_PLACE{46, 30};

} // namespace

StatsPlaque::StatsPlaque()
    : plate_(add<platform::Image>(uiTexture("character_thumb_stats_icon"))), health_(addFigure(HEALTH_PLACE)),
      attack_(addFigure(ATTACK_PLACE)) {
    setTouchable(false);
}

void StatsPlaque::setFigures(std::string_view health, std::string_view attack) {
    health_->setText(health);
    attack_->setText(attack);
}

std::shared_ptr<platform::TextField> StatsPlaque::addFigure(platform::Point place) {
    auto field = add<platform::TextField>(FIGURE_BOX.width, FIGURE_BOX.height, "", smallFormat());
    field->setAlign(platform::HAlign::LEFT, platform::VAlign::TOP);
    field->setPosition(place);
    return field;
}

} // namespace app
