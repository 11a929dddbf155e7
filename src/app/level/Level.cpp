/*
 * Turns one level record into typed values, reading its waves through readWave() and its helpers.
 * Missing factors fall back to 1, and entries that could never be used are dropped here, so that
 * Wave and LevelManager need not check for them. Construction throws if no wave is listed.
 */
#include "app/level/Level.h"

#include "framework/core/AudioManager.h"
#include "platform/data/DataError.h"

#include <nlohmann/json.hpp>

namespace app {

using platform::Record;

namespace {

// If an id is listed twice, the later quantity replaces the earlier one.
WaveData::EnemyRow readEnemyRow(Record entries) {
    WaveData::EnemyRow row;
    for (const Record entry : entries.items()) {
        row[entry["id"].integer()] = entry["quantity"].integer();
    }
    // Wave drops a kind when its count reaches exactly 0 after a draw. A kind that began at 0
    // would go to -1 when drawn and stay in stock.
    std::erase_if(row, [](const auto& entry) { return entry.second <= 0; });
    return row;
}

StatsModifiers readModifiers(Record wave) {
    // A factor of 1 leaves the enemy's own value as it is.
    return {.health = wave["enemy-health-modifier"].number(1),
            .attack = wave["enemy-attack-modifier"].number(1),
            .attackRate = wave["enemy-attack-rate-modifier"].number(1),
            .healthRegenRate = wave["enemy-health-regen-rate-modifier"].number(1),
            .standardCurrency = wave["enemy-std-curr-modifier"].number(1)};
}

WaveData readWave(Record config) {
    WaveData wave{.id = config["id"].integer(),
                  .delay = config["delay"].number(),
                  .speedMultiplier = config["speed-multiplier"].number(1),
                  .speedChangeTime = config["speed-change-time"].number(),
                  .minEnemyDelay = config["min-enemy-delay"].number(),
                  .maxEnemyDelay = config["max-enemy-delay"].number(),
                  .enemyModifiers = readModifiers(config)};
    for (const Record entry : config["scenario-probabilities"].items()) {
        if (const double weight = entry["weight"].number(); weight > 0) {
            wave.scenarioProbabilities.push_back({entry["id"].integer(), weight});
        }
    }
    // Runs after the filter, so that only the weights that were kept are shared out.
    framework::normalizeDistribution(wave.scenarioProbabilities);
    for (const Record row : config["enemies"].items()) {
        wave.enemies[row["id"].integer()] = readEnemyRow(row["enemies"]);
    }
    // The lanes come from the fixed size of the array, so further entries in the data are ignored.
    for (std::size_t lane = 0; lane < wave.maxEnemies.size(); ++lane) {
        wave.maxEnemies[lane] = config["max-enemies"][lane].integer();
    }
    return wave;
}

} // namespace

Level::Level(Record config)
    : id_(config["id"].integer()), endless_(config["endless"].isTruthy()),
      endlessWaveRepeatIndex_(config["endless-wave-repeat-index"].integer()),
      direction_(config["direction"].integer()), givenScenarios_(config["given-scenarios"].integers()),
      staminaRegenRate_(config["stamina-regen-rate"].number()), staminaCost_(config["stamina-cost"].number()),
      staminaPenalty_(config["stamina-penalty"].number()) {
    for (const Record wave : config["waves"].items()) {
        wavesData_.push_back(readWave(wave));
    }
    // LevelManager clamps the repeat index between 0 and the wave count less one, a range that
    // needs at least one wave.
    if (wavesData_.empty()) {
        throw platform::DataError("level " + std::to_string(id_) + " has no waves", "dat14");
    }
    // The list is JSON held as text inside a JSON field. A missing field reads as an empty list,
    // and malformed text does not throw.
    const platform::Json names = platform::Json::parse(config["music"].text("[]"), nullptr, false);
    for (const Record name : Record(names).items()) {
        // Names become ids here, so AudioManager must be able to resolve them before any level is
        // built.
        music_.push_back(framework::AudioManager::instance().getAudioItemId(name.text()));
    }
}

// Counts kinds, not enemies: rows of {10 of one kind} and {1 each of three kinds} give 3.
// LevelManager reserves the stock of its Wave by this.
std::size_t Level::mostEnemyKinds() const {
    std::size_t most = 0;
    for (const WaveData& wave : wavesData_) {
        for (const auto& [scenarioId, row] : wave.enemies) {
            most = std::max(most, row.size());
        }
    }
    return most;
}

} // namespace app
