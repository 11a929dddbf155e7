#pragma once

#include "platform/data/Record.h"

namespace app {

/// What the player has done on one level: ACC sums all its runs, MAX is the best one. Distances are in pixels
/// and times in seconds. The members are named as the save names them.
struct LevelStats {
    double ACC_distance = 0;
    double MAX_distance = 0; ///< Rises only when a hero falls.
    int ACC_standardCurrency = 0;
    int MAX_standardCurrency = 0;
    int ACC_premiumCurrency = 0;
    int MAX_premiumCurrency = 0;
    int MAX_score = 0;
    double ACC_time = 0;
    double MAX_time = 0;
    int ACC_runs = 0;
    int ACC_deaths = 0;

    void read(platform::Record saved);
    void write(platform::Json& saved) const;
};

} // namespace app
