#pragma once

#include "app/level/StatsModifiers.h"
#include "framework/util/WeightedObject.h"

#include <array>
#include <map>

namespace app {

/// The definition of one wave of a level. Times are in seconds.
struct WaveData {
    /// How many of each character come, by character id.
    using EnemyRow = std::map<int, int>;

    int id = 0;
    double delay = 0; ///< From the wave's announcement to its first enemy.
    double speedMultiplier = 1;
    double speedChangeTime = 0;
    /// The scenarios it may be played in. None has a weight of 0.
    framework::Distribution<int> scenarioProbabilities;
    double minEnemyDelay = 0;
    double maxEnemyDelay = 0;
    std::map<int, EnemyRow> enemies; ///< By scenario id. No quantity is 0.
    std::array<int, 3> maxEnemies{}; ///< At once, by lane.
    StatsModifiers enemyModifiers;
};

} // namespace app
