#pragma once

#include "app/gameplay/Lanes.h"
#include "app/powerups/PowerUp.h"

namespace app {

/// Lifts each hero's health along a straight line, which also wipes out the wounds taken on the way.
class Medikit final : public PowerUp {
private:
    void startEffect() override;
    void applyEffect(double progress) override;

    PerLane<double> startHealths_{};
};

} // namespace app
