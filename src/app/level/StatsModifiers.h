#pragma once

namespace app {

/// The factors by which a wave's enemies differ from their definitions.
struct StatsModifiers {
    double health = 1;
    double attack = 1;
    double attackRate = 1; ///< On the seconds between attacks: lower is fiercer.
    double healthRegenRate = 1;
    double standardCurrency = 1;
};

} // namespace app
