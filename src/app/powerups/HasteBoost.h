#pragma once

#include "app/gameplay/Lanes.h"
#include "app/powerups/GlitterEffect.h"
#include "app/powerups/PowerUp.h"

namespace app {

/// Refills the stamina, then speeds up the heroes and the car along an arch that peaks halfway through.
class HasteBoost final : public PowerUp {
public:
    HasteBoost();

private:
    struct Pace {
        double healthRegenRate = 0;
        double attackRate = 0;
        double attackAnimationSpeed = 1;
    };

    void startEffect() override;
    void stopEffect() override;
    void applyEffect(double progress) override;
    void hasten(double shareOfPeak);

    GlitterEffect sparkles_;
    PerLane<Pace> startPaces_;
};

} // namespace app
