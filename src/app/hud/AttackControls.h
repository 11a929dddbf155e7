#pragma once

#include "app/gameplay/Lanes.h"
#include "platform/ui/Button.h"

namespace app {

/// For each lane, a button at the bottom of the screen and a tall touch area over its hero. A finger holds
/// the lane on which it came down until it lifts.
class AttackControls final : public platform::Container {
public:
    /// Writes the run's marks of held and released lanes.
    explicit AttackControls(PerLane<int>& activeActionButtons);

    /// `area` is what the screen shows of the HUD, at `scale` pixels to the unit.
    void adjustActionButtons(platform::Size area, double scale);
    void adjustTouchAreas(double centerX, const platform::DisplayObject& elevator,
                          const PerLane<PositionSlot>& heroSlots);
    /// The upper edge of the row of buttons.
    double top() const;

private:
    std::shared_ptr<platform::Button> addControl(int lane, std::string_view kind);
    void onTouchActionButton(int lane, const platform::Touch& touch);

    PerLane<int>& activeActionButtons_;
    PerLane<std::shared_ptr<platform::Button>> touchAreas_;
    PerLane<std::shared_ptr<platform::Button>> buttons_;
};

} // namespace app
