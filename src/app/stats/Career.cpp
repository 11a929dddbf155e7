/*
 * Sums up, saves, restores and clears the lasting figures. One table of keys and members drives
 * both reading and writing, so the two stay in step. The levels map is different: its ids must be
 * entered before reading, because reading fills existing entries and adds none.
 */
#include "app/stats/Career.h"

#include "app/stats/SavedField.h"
#include "platform/core/Numbers.h"

namespace app {

namespace {

// The keys are part of the save format, so renaming one loses the value stored under the old name.
constexpr SavedField<Career> CAREER_FIELDS[]{
    {"_ACC_distance", &Career::distance},
    {"_ACC_runs", &Career::runs},
    {"_ACC_deaths", &Career::deaths},
    {"_ACC_upgrades", &Career::upgrades},
    {"_ACC_enemyKills", &Career::enemyKills},
    {"runDistanceBonus", &Career::runDistanceBonus},
    {"runStandardCurrencyBonus", &Career::runStandardCurrencyBonus},
    {"runScoreBonus", &Career::runScoreBonus},
};

} // namespace

// Runs and deaths are not added up here and keep their initial values in the result.
LevelStats Career::overAllLevels() const {
    LevelStats all;
    for (const auto& [id, level] : levels) {
        all.ACC_distance += level.ACC_distance;
        all.ACC_time += level.ACC_time;
        // Coins are whole numbers that could overflow when summed, so the total stops at the
        // limit.
        all.ACC_standardCurrency =
            platform::saturatingAdd(all.ACC_standardCurrency, level.ACC_standardCurrency);
        all.MAX_distance = std::max(all.MAX_distance, level.MAX_distance);
        all.MAX_time = std::max(all.MAX_time, level.MAX_time);
        all.MAX_standardCurrency = std::max(all.MAX_standardCurrency, level.MAX_standardCurrency);
    }
    return all;
}

void Career::read(platform::Record section) {
    for (const auto& field : CAREER_FIELDS) {
        field.read(section, *this);
    }
    for (auto& [id, level] : levels) {
        level.read(section["levelStats"][static_cast<std::size_t>(id)]);
    }
}

void Career::write(platform::Json& section) const {
    for (const auto& field : CAREER_FIELDS) {
        field.write(*this, section);
    }
    // Indexing pads the list with nulls, which stand for the ids that no level has.
    platform::Json& entries = section["levelStats"] = platform::Json::array();
    // An id serves as the index in the list, so it must not be negative. Levels 1 and 3 give four
    // entries, with nulls at 0 and 2.
    for (const auto& [id, level] : levels) {
        level.write(entries[static_cast<std::size_t>(id)]);
    }
}

// The level ids are carried over with fresh figures, because GameStatsManager looks levels up with
// at() and later reads need the entries.
void Career::erase() {
    Career fresh;
    for (const auto& [id, level] : levels) {
        fresh.levels[id] = {};
    }
    *this = std::move(fresh);
}

} // namespace app
