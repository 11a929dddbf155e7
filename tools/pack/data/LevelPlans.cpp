/*
 * Expands terse level plans into full level records. Each plan becomes a level, each of its waves
 * a record numbered from 0, and each scenario of the level an enemy list within every wave.
 * Members read with `at` are required and throw when missing; those read with `value` have a
 * default.
 */
#include "pack/data/LevelPlans.h"

#include "platform/data/DataError.h"

#include <nlohmann/json.hpp>

namespace tools::pack {
namespace {

using platform::Json;

/// Scenario s has the enemies 20 (s + 1), 20 (s + 1) + 1, and so on.
constexpr int IDS_PER_SCENARIO = 20;
constexpr double SPEED_CHANGE_SECONDS = 2;

Json enemyRow(int scenario, const Json& quantities) {
    Json enemies = Json::array();
    int characterId = IDS_PER_SCENARIO * (scenario + 1);
    for (const Json& quantity : quantities) {
        // A zero adds no row but still uses up an id. In scenario 2, the quantities [3, 0, 1] give
        // 3 of enemy 60 and 1 of enemy 62. More than 20 quantities would run into the ids of the
        // next scenario.
        if (quantity != 0) {
            enemies.push_back({{"id", characterId}, {"quantity", quantity}});
        }
        ++characterId;
    }
    return {{"id", scenario}, {"enemies", enemies}};
}

Json expandWave(std::size_t index, const Json& plan, const Json& scenarios) {
    Json wave{{"id", index},
              {"delay", plan.at("delay")},
              {"speed-multiplier", plan.at("speed")},
              {"speed-change-time", SPEED_CHANGE_SECONDS},
              {"min-enemy-delay", plan.at("gap").at(0)},
              {"max-enemy-delay", plan.at("gap").at(1)},
              {"max-enemies", plan.at("lanes")},
              {"enemy-health-modifier", plan.at("health")},
              {"enemy-attack-modifier", plan.at("attack")},
              {"enemy-attack-rate-modifier", plan.value("rest", 1.0)},
              {"enemy-health-regen-rate-modifier", plan.value("regen", 1.0)},
              {"enemy-std-curr-modifier", plan.at("coins")}};
    // Scenarios are equally likely and share the wave's quantities; only the enemy ids differ. The
    // two lists come into being with the first `push_back`, so without scenarios the wave lacks
    // them.
    for (const int scenario : scenarios) {
        wave["scenario-probabilities"].push_back({{"id", scenario}, {"weight", 1}});
        wave["enemies"].push_back(enemyRow(scenario, plan.at("enemies")));
    }
    return wave;
}

Json expandLevel(const Json& plan) {
    // The mere presence of "repeat-from" makes a level endless, even when it is 0.
    const bool endless = plan.contains("repeat-from");
    const Json& stamina = plan.at("stamina");
    Json level{{"id", plan.at("id")},
               {"endless", endless},
               {"endless-wave-repeat-index", plan.value("repeat-from", 0)},
               {"direction", plan.at("direction")},
               {"music", plan.at("music").dump()},
               {"stamina-regen-rate", stamina.at("regen")},
               {"stamina-cost", stamina.at("cost")},
               {"stamina-penalty", stamina.at("penalty")}};
    // An endless level only borrows its scenarios from the levels that the player owns.
    if (!endless) {
        // Stored as JSON text and not as a list: [1, 2] becomes the string "[1,2]". The music is
        // kept the same way.
        level["given-scenarios"] = plan.at("scenarios").dump();
    }
    Json& waves = level["waves"];
    for (const Json& wave : plan.at("waves")) {
        // `waves` starts as null, whose size is 0, so the size before each addition is the next
        // id.
        waves.push_back(expandWave(waves.size(), wave, plan.at("scenarios")));
    }
    return level;
}

} // namespace

Json expandLevelPlans(const Json& plans) {
    Json levels = Json::array();
    for (const Json& plan : plans) {
        try {
            levels.push_back(expandLevel(plan));
        } catch (const Json::exception& error) {
            // The failed plan was not added, so the size is its index from 0: an error in the
            // third plan names "level plan 2".
            throw platform::DataError(error.what(), "level plan " + std::to_string(levels.size()));
        }
    }
    return levels;
}

} // namespace tools::pack
