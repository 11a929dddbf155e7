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
    /// Stands each touch area over its hero, as the car stands now.
    void adjustTouchAreas(double centerX, const platform::DisplayObject& elevator,
                          const PerLane<PositionSlot>& heroSlots);
    /// The upper edge of the row of buttons.
    double top() const;

private:
    void buildTouchAreas();
    void buildButtons();
    void listenForFingers(platform::Button& control, int lane);
    /// One finger's change on one of the lane's two controls.
    void onTouch(int lane, const platform::Touch& touch);

    PerLane<int>& activeActionButtons_;
    PerLane<std::shared_ptr<platform::Button>> touchAreas_;
    PerLane<std::shared_ptr<platform::Button>> buttons_;
};

} // namespace app
