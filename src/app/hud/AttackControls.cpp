#include "app/hud/AttackControls.h"

#include "app/Constants.h"
#include "app/gameplay/AttackInput.h"
#include "app/hud/HudParts.h"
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

struct LaneLayout {
    std::string_view icon;
    double pixelsAboveBottom;
    double areaX; ///< From the middle of the screen.
    double areaWidth;
};

constexpr PerLane<LaneLayout> LANES{{
    {"attack_left_button_icon", 15, -203, 235},
    {"attack_up_button_icon", 35, 0, 160},
    {"attack_right_button_icon", 15, 200, 235},
}};

constexpr double BUTTON_SHARE_OF_SCREEN_HEIGHT = 0.15;
constexpr double BUTTON_GAP = 20;
constexpr double AREA_HEIGHT = 600;
constexpr double AREA_CENTER_ABOVE_SLOT = 100;

} // namespace

AttackControls::AttackControls(PerLane<int>& activeActionButtons)
    : activeActionButtons_(activeActionButtons) {
    for (int lane = 0; lane < QUEUE_COUNT; ++lane) {
        Button& area = *(touchAreas_[lane] = addControl(lane, "attackArea"));
        area.setSkin(Button::Look::UP, uiTexture("action_button_up"));
        area.setMinTouchSize(LANES[lane].areaWidth, AREA_HEIGHT);
        area.alignPivot();
    }
    const std::string_view atlas = framework::build().isBrowser() ? ATLAS_4 : ATLAS_1;
    for (int lane = 0; lane < QUEUE_COUNT; ++lane) {
        Button& button = *(buttons_[lane] = addControl(lane, "attackButton"));
        button.setSkins(framework::texture(atlas, "screen_button_1_up"),
                        framework::texture(atlas, "screen_button_1_down"));
        button.setIcon(framework::texture(atlas, LANES[lane].icon));
        button.alignPivot(platform::HAlign::CENTER, platform::VAlign::BOTTOM);
    }
}

std::shared_ptr<Button> AttackControls::addControl(int lane, std::string_view kind) {
    auto control = add<Button>();
    control->setName(platform::format("%s%s", kind, lane));
    listen(*control, platform::EVENT_TOUCH,
           [this, lane](const platform::Touch& touch) { onTouchActionButton(lane, touch); });
    return control;
}

void AttackControls::onTouchActionButton(int lane, const platform::Touch& touch) {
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
                           area.height - LANES[lane].pixelsAboveBottom / scale);
    }
}

void AttackControls::adjustTouchAreas(double centerX, const platform::DisplayObject& elevator,
                                      const PerLane<PositionSlot>& heroSlots) {
    for (int lane = 0; lane < QUEUE_COUNT; ++lane) {
        const double slotY = globalToLocal(elevator.localToGlobal(heroSlots[lane].position)).y;
        touchAreas_[lane]->setPosition(centerX + LANES[lane].areaX, slotY - AREA_CENTER_ABOVE_SLOT);
    }
}

double AttackControls::top() const {
    return buttons_[QUEUE_CENTER]->bounds().y;
}

} // namespace app
