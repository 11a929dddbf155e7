/*
 * Moves one level's figures between the save and a LevelStats. Reading and writing walk the same
 * table, so an entry added there takes part in both.
 */
#include "app/stats/LevelStats.h"

#include "app/stats/SavedField.h"

namespace app {

namespace {

// Renaming a key cuts it off from existing saves: read() would find nothing under the new name and
// leave the member as it was.
constexpr SavedField<LevelStats> LEVEL_FIELDS[]{
    {"ACC_distance", &LevelStats::ACC_distance},
    {"MAX_distance", &LevelStats::MAX_distance},
    {"ACC_standardCurrency", &LevelStats::ACC_standardCurrency},
    {"MAX_standardCurrency", &LevelStats::MAX_standardCurrency},
    {"ACC_premiumCurrency", &LevelStats::ACC_premiumCurrency},
    {"MAX_premiumCurrency", &LevelStats::MAX_premiumCurrency},
    {"MAX_score", &LevelStats::MAX_score},
    {"ACC_time", &LevelStats::ACC_time},
    {"MAX_time", &LevelStats::MAX_time},
    {"ACC_runs", &LevelStats::ACC_runs},
    {"ACC_deaths", &LevelStats::ACC_deaths},
};

} // namespace

void LevelStats::read(platform::Record saved) {
    for (const auto& field : LEVEL_FIELDS) {
        field.read(saved, *this);
    }
}

void LevelStats::write(platform::Json& saved) const {
    for (const auto& field : LEVEL_FIELDS) {
        field.write(*this, saved);
    }
}

} // namespace app
