#pragma once

#include "platform/data/Record.h"

namespace app {

/// One step of a power-up's strength. A power-up is as strong as the sum of its enabled upgrades.
struct Upgrade {
    bool enabled = false;
    double duration = 0;
    double health = 0; ///< The share of each hero's total that is restored.
    double attack = 0; ///< Added to the heroes' attack multiplier, or the damage of one smite.
    int charges = 0;

    /// What haste adds at its peak.
    double healthRegenerationRate = 0;
    double attackRate = 0; ///< Seconds between attacks, so negative is faster.
    double attackAnimationSpeed = 0;
    double elevatorSpeed = 0;

    static Upgrade read(platform::Record element);
    Upgrade& operator+=(const Upgrade& other);
};

} // namespace app
