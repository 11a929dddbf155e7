#include "app/hud/AttackControls.h"

#include "app/Constants.h"
#include "app/gameplay/AttackInput.h"
#include "app/gameplay/HeroAreas.h"
#include "framework/BuildConfig.h"
#include "framework/core/AssetManager.h"
#include "framework/core/Forgeline.h"
#include "platform/core/Numbers.h"
#include "platform/data/Format.h"
#include "platform/display/Touch.h"
#include "platform/runtime/Host.h"

namespace app {
namespace {

using platform::Button;

/// One button of the row along the bottom of the screen.
struct ButtonLayout {
    std::string_view icon;
    double pixelsAboveBottom; ///< Screen pixels, whatever the HUD's scale.
};

constexpr PerLane<ButtonLayout> BUTTONS{{
    {"attack_left_button_icon", 15},
    {"attack_up_button_icon", 35},
    {"attack_right_button_icon", 15},
}};

constexpr double BUTTON_SHARE_OF_SCREEN_HEIGHT = 0.15;
constexpr double BUTTON_GAP = 20;
constexpr double AREA_HEIGHT = 600;
constexpr double AREA_CENTER_ABOVE_SLOT = 100;

} // namespace

AttackControls::AttackControls(PerLane<int>& activeActionButtons)
    : activeActionButtons_(activeActionButtons) {
    buildTouchAreas();
    buildButtons();
    for (int lane = 0; lane < QUEUE_COUNT; ++lane) {
        listenForFingers(*touchAreas_[lane], lane);
        listenForFingers(*buttons_[lane], lane);
    }
}

void AttackControls::buildTouchAreas() {
    for (int lane = 0; lane < QUEUE_COUNT; ++lane) {
        touchAreas_[lane] = addHeroStrip(*this, lane, AREA_HEIGHT);
        touchAreas_[lane]->setName(platform::format("attackArea%s", lane));
    }
}

void AttackControls::buildButtons() {
    const std::string_view atlas = framework::build().isBrowser() ? ATLAS_4 : ATLAS_1;
    for (int lane = 0; lane < QUEUE_COUNT; ++lane) {
        Button& button = *(buttons_[lane] = add<Button>());
        button.setName(platform::format("attackButton%s", lane));
        button.setSkins(framework::texture(atlas, "screen_button_1_up"),
                        framework::texture(atlas, "screen_button_1_down"));
        button.setIcon(framework::texture(atlas, BUTTONS[lane].icon));
        button.alignPivot(platform::HAlign::CENTER, platform::VAlign::BOTTOM);
    }
}

void AttackControls::listenForFingers(Button& control, int lane) {
    listen(control, platform::EVENT_TOUCH,
           [this, lane](const platform::Touch& touch) { onTouch(lane, touch); });
}

void AttackControls::onTouch(int lane, const platform::Touch& touch) {
    // The display list sends each change of each finger as an event of its own, and only to the control on
    // which that finger came down. So every event here is one finger of this lane, wherever it has slid to
    // since: coming down it holds the lane, and lifting it lets the lane go, even while another finger still
    // rests on it. Other phases change nothing.
    if (touch.phase == platform::TouchPhase::BEGAN)
        activeActionButtons_[lane] = platform::toInt(framework::Forgeline::instance().host().timer());
    else if (touch.phase == platform::TouchPhase::ENDED)
        activeActionButtons_[lane] = AttackInput::RELEASED;
}

void AttackControls::adjustActionButtons(platform::Size area, double scale) {
    for (int lane = 0; lane < QUEUE_COUNT; ++lane) {
        Button& button = *buttons_[lane];
        button.setScale(BUTTON_SHARE_OF_SCREEN_HEIGHT * area.height / button.height());
        // On a narrow screen the row closes up, to stay within reach.
        const double width = button.bounds().width;
        const double pitch = std::min(width + BUTTON_GAP, (area.width - width) / 2);
        button.setPosition(area.width / 2 + (lane - QUEUE_CENTER) * pitch,
                           area.height - BUTTONS[lane].pixelsAboveBottom / scale);
    }
}

void AttackControls::adjustTouchAreas(double centerX, const platform::DisplayObject& elevator,
                                      const PerLane<PositionSlot>& heroSlots) {
    for (int lane = 0; lane < QUEUE_COUNT; ++lane) {
        const double slotY = globalToLocal(elevator.localToGlobal(heroSlots[lane].position)).y;
        touchAreas_[lane]->setPosition(centerX + HERO_AREAS[lane].offsetFromMiddle(),
                                       slotY - AREA_CENTER_ABOVE_SLOT);
    }
}

double AttackControls::top() const {
    return buttons_[QUEUE_CENTER]->bounds().y;
}

} // namespace app
