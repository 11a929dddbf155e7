#pragma once

#include "player/Bot.h"

namespace tools::balance {

/// How one run went.
struct Outcome {
    bool won = false;
    double seconds = 0;
    int coins = 0;
    int floors = 0;
    int kills = 0;
    /// The share of the level's enemies that were killed; above 1 once an endless level repeats.
    double progress = 0;
    /// The lowest share of health that any hero was down to.
    double lowestHealth = 1;
    /// Of the cleared waves: all their enemies, and those that never came because their pool was empty.
    int enemiesDue = 0;
    int enemiesLost = 0;

    /// From -100, for a party that falls at once, through 0, for a run that could have gone either way, to
    /// 100 for a win without a scratch.
    double margin() const { return 100 * (won ? lowestHealth : progress - 1); }

    NLOHMANN_DEFINE_TYPE_INTRUSIVE(Outcome, won, seconds, coins, floors, kills, progress, lowestHealth,
                                   enemiesDue, enemiesLost)
};

/// Has the bot fight the run that has just begun, up to its results.
Outcome fightOut(player::Bot& bot);

} // namespace tools::balance
