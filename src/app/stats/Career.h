#pragma once

#include "app/stats/LevelStats.h"

#include <map>

namespace app {

/// The counters and bonuses that last from run to run, and are saved.
struct Career {
    double distance = 0; ///< In pixels.
    int runs = 0;
    int deaths = 0;
    int upgrades = 0;
    int enemyKills = 0;

    // Multipliers of what a run counts.
    double runDistanceBonus = 1;
    double runStandardCurrencyBonus = 1;
    double runScoreBonus = 1;

    /// By level id, for every level that the game has.
    std::map<int, LevelStats> levels;

    /// The sums and the best figures of distance, time and coins, over all levels.
    LevelStats overAllLevels() const;

    /// These two take the section "stats". Saved levels that the game no longer has are skipped.
    void read(platform::Record section);
    void write(platform::Json& section) const;
    void erase();
};

} // namespace app
