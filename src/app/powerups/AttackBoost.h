#pragma once

#include "app/gameplay/Lanes.h"
#include "app/powerups/GlitterEffect.h"
#include "app/powerups/PowerUp.h"

namespace app {

/// Makes the heroes hit harder, and swell with it, between two columns of sparkles.
class AttackBoost final : public PowerUp {
public:
    AttackBoost();

private:
    void startEffect() override;
    void stopEffect() override;
    void applyEffect(double progress) override;
    double attackPercent(const Upgrade& upgrade) const override;
    void scaleHeroes(double scale);

    std::array<GlitterEffect, 2> columns_;
    PerLane<double> startModifiers_{};
};

} // namespace app
