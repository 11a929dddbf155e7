/*
 * Builds small level descriptions as JSON and checks the two lists that InGameLoading draws from
 * them before a run: the scenarios that may be played and the enemy characters to load. Each case
 * turns nested vectors into wave data through one of the two helpers, makes a Level of it and
 * compares the returned list with one worked out by hand. Order matters in the fixed comparisons,
 * while the test of the random cut looks at many seeds together.
 */
#include "app/game/InGameLoading.h"
#include "app/level/Level.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <set>

namespace app {
namespace {

using platform::Json;

/// One wave's scenario entries, as (scenario, weight), in the order in which the data lists them.
using ScenarioEntries = std::vector<std::pair<int, double>>;
/// One wave's enemy rows: by scenario, the (character, quantity) pairs in the order in which the data lists
/// them.
using EnemyRows = std::vector<std::pair<int, std::vector<std::pair<int, int>>>>;

Json levelOfScenarioWaves(const std::vector<ScenarioEntries>& waves) {
    Json level{{"id", 0}, {"waves", Json::array()}};
    for (const ScenarioEntries& entries : waves) {
        Json wave{{"scenario-probabilities", Json::array()}};
        for (const auto& [scenario, weight] : entries) {
            // The target is already an array, so the braces append one object with an id and a
            // weight. Entries keep the order of the vector, on which the expected walks depend.
            wave["scenario-probabilities"].push_back({{"id", scenario}, {"weight", weight}});
        }
        level["waves"].push_back(wave);
    }
    return level;
}

Json levelOfEnemyWaves(const std::vector<EnemyRows>& waves) {
    Json level{{"id", 0}, {"waves", Json::array()}};
    for (const EnemyRows& rows : waves) {
        Json wave{{"enemies", Json::array()}};
        for (const auto& [scenario, enemies] : rows) {
            Json row{{"id", scenario}, {"enemies", Json::array()}};
            for (const auto& [character, quantity] : enemies) {
                row["enemies"].push_back({{"id", character}, {"quantity", quantity}});
            }
            wave["enemies"].push_back(row);
        }
        level["waves"].push_back(wave);
    }
    return level;
}

// Entries are visited from the back, and those of weight 0, unowned ones and repeats drop out. For
// the waves {0, 1}, {1, 2}, {0} the walk meets 0, then 2 and 1, then 1 and 0 again, which gives
// {0, 2, 1}. The order of the owned list plays no part: owning {0, 1, 2} still gives {2, 1, 0}.
TEST(LoadingListsTest, AFewValidScenariosKeepTheOrderOfAWalkFromTheLastWaveAndTheLastEntryBack) {
    const struct {
        const char* level;
        std::vector<ScenarioEntries> waves;
        std::vector<int> owned;
        std::vector<int> valid;
    } cases[] = {
        {"one wave", {{{0, 1}, {1, 1}, {2, 1}}}, {0, 1, 2}, {2, 1, 0}},
        {"two waves, four scenarios", {{{0, 1}, {1, 1}}, {{2, 1}, {3, 1}}}, {0, 1, 2, 3}, {3, 2, 1, 0}},
        {"an entry of weight 0", {{{0, 1}, {1, 0}, {2, 1}}}, {0, 1, 2}, {2, 0}},
        {"unowned scenarios", {{{0, 1}, {1, 1}, {2, 1}, {3, 1}}}, {3, 1}, {3, 1}},
        {"scenarios named by several waves",
         {{{0, 1}, {1, 1}}, {{1, 1}, {2, 1}}, {{0, 1}}},
         {0, 1, 2},
         {0, 2, 1}},
        {"five entries, of which four count",
         {{{0, 1}, {1, 1}}, {{2, 1}, {3, 0}, {4, 1}, {5, 1}}},
         {0, 1, 2, 3, 4},
         {4, 2, 1, 0}},
        {"nothing owned", {{{0, 1}, {1, 1}}}, {}, {}},
    };
    for (const auto& run : cases) {
        const Json data = levelOfScenarioWaves(run.waves);
        platform::Random random(7);
        EXPECT_EQ(InGameLoading::validLevelScenarios(Level(data), run.owned, random), run.valid)
            << run.level << ": four or fewer valid scenarios keep the order of the walk";
    }
}

TEST(LoadingListsTest, MoreThanFourValidScenariosAreCutToFourInRandomOrder) {
    // Six entries name five different scenarios, since 2 stands in both waves, so one of the five
    // has to go. Scenario 5 is owned below but not named by the level, and must never be chosen.
    const Json data = levelOfScenarioWaves({{{0, 1}, {1, 1}, {2, 1}}, {{3, 1}, {4, 1}, {2, 1}}});
    const Level level(data);
    std::set<std::vector<int>> orders;
    std::set<std::set<int>> choices;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        // A new generator for each seed makes every draw independent of the ones before it and
        // repeatable.
        platform::Random random(seed);
        const std::vector<int> valid = InGameLoading::validLevelScenarios(level, {0, 1, 2, 3, 4, 5}, random);
        ASSERT_EQ(valid.size(), InGameLoading::MAXIMUM_ALLOWED_SCENARIOS_PER_RUN)
            << "a run has four scenarios";
        const std::set<int> chosen(valid.begin(), valid.end());
        EXPECT_EQ(chosen.size(), valid.size()) << "a scenario is chosen once";
        EXPECT_THAT(chosen, testing::IsSubsetOf({0, 1, 2, 3, 4}));
        orders.insert(valid);
        choices.insert(chosen);
    }
    EXPECT_GT(choices.size(), 1U) << "which four scenarios a run gets is drawn at random";
    // Five scenarios allow only five choices of four. If each choice came in one fixed order, both
    // sets would have the same size, so more orders than choices proves a shuffle.
    EXPECT_GT(orders.size(), choices.size()) << "the four come in random order, not in the order of the walk";
}

// Within a wave the scenario ids decide, not the order of the list passed in: {0, 1} gives {20,
// 10}. An enemy met again keeps its first place, so 11 in both waves gives {12, 11, 10}.
TEST(LoadingListsTest, ALevelsEnemiesAreListedOnceFromTheLastWaveAndTheHighestIdsBack) {
    const struct {
        const char* level;
        std::vector<EnemyRows> waves;
        std::vector<int> scenarios;
        std::vector<int> characters;
    } cases[] = {
        {"one row", {{{0, {{10, 1}, {11, 2}, {12, 1}}}}}, {0}, {12, 11, 10}},
        {"two waves", {{{0, {{10, 1}, {13, 1}}}}, {{0, {{11, 1}}}}}, {0}, {11, 13, 10}},
        {"two scenarios", {{{0, {{10, 1}}}, {1, {{20, 1}}}, {2, {{30, 1}}}}}, {2, 0}, {30, 10}},
        {"the scenarios' order", {{{0, {{10, 1}}}, {1, {{20, 1}}}}}, {0, 1}, {20, 10}},
        {"a quantity of 0", {{{0, {{10, 1}, {11, 0}, {12, 2}}}}}, {0}, {12, 10}},
        {"an enemy of several waves",
         {{{0, {{10, 1}, {11, 1}}}}, {{0, {{11, 1}, {12, 1}}}}},
         {0},
         {12, 11, 10}},
        {"no valid scenario", {{{0, {{10, 1}}}}}, {}, {}},
    };
    for (const auto& run : cases) {
        const Json data = levelOfEnemyWaves(run.waves);
        EXPECT_EQ(InGameLoading::levelCharacters(Level(data), run.scenarios), run.characters)
            << run.level
            << ": the enemies to load are walked from the last wave, the highest scenario and the "
               "highest character id back, each once";
    }
}

} // namespace
} // namespace app
