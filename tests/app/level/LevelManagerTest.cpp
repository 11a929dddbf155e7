/*
 * Drives the level manager with a hand-made clock and small level records, and checks the order of
 * its waves, their scenarios, the times at which enemies come, and what is saved. The fixture is
 * itself the spawner: the manager asks it for a free lane and hands it enemies, and it reports
 * their deaths to the wave at once unless a test turns that off. Listeners note each wave as it
 * starts, and the tests compare those notes. The last tests cover how records are read and which
 * scenarios the player's owned levels give.
 */
#include "app/level/LevelManager.h"
#include "framework/construct/products/Product.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <map>
#include <set>

namespace app {
namespace {

using platform::Json;
using testing::ElementsAre;

// A quarter is exact in binary, so the clock adds up without rounding and spawn times can be
// compared for equality.
constexpr double STEP = 0.25;

/// Two enemies, a second apart, after a delay of 4 s. In scenario s they are character 10 + s.
Json wave(const std::vector<int>& scenarios) {
    // Equal least and most delays leave nothing to chance: the enemies come 4 s and 5 s after the
    // wave starts.
    Json record{{"delay", 4}, {"min-enemy-delay", 1}, {"max-enemy-delay", 1}};
    for (const int id : scenarios) {
        record["scenario-probabilities"].push_back({{"id", id}, {"weight", 1}});
        record["enemies"].push_back({{"id", id}, {"enemies", {{{"id", 10 + id}, {"quantity", 2}}}}});
    }
    return record;
}

class LevelManagerTest : public testing::Test, public EnemySpawner {
protected:
    LevelManagerTest() {
        // Level 0 has three waves with enemies for scenario 0 alone. Level 2 is endless, with five
        // waves that know scenarios 0, 1 and 2. The records are given out of order and with a null
        // among them, since a level's place comes from its id.
        const Json plain{{"id", 0}, {"waves", {wave({0}), wave({0}), wave({0})}}};
        const Json mixed = wave({0, 1, 2});
        const Json endless{{"id", 2},
                           {"endless", true},
                           {"endless-wave-repeat-index", 3},
                           {"waves", {mixed, mixed, mixed, mixed, mixed}}};
        levels.init(Json{{"levels", {{"levels", {endless, nullptr, plain}}}}});
        levels.setValidScenarios({0, 1});
        listeners.add(levels, EVENT_LEVEL_COMPLETE, [this] { ++completions; });
        listeners.add(levels, EVENT_WAVE_STARTED, [this](const WaveStartedData& data) {
            numbers.push_back(data.waveNumber);
            // Read inside the listener, so it is the index at the moment the wave starts.
            indexes.push_back(levels.waveIndex());
            scenarios.push_back(data.scenarioId);
        });
    }

    int getFreeRandomQueue(int) override { return freeLane; }

    void addEnemy(int characterId, int, Wave& sender) override {
        spawnTimes.push_back(now);
        spawnedIds.push_back(characterId);
        // With this off the enemy lives on, and its wave cannot end.
        if (killAtOnce) {
            sender.enemyDown();
        }
    }

    void play(double seconds) {
        // Updates at the start of each step and not at the end time itself: play(4.5) from 0 makes
        // its last update at 4.25 and leaves the clock at 4.5.
        for (const double end = now + seconds; now < end; now += STEP) {
            levels.update(now, *this);
        }
    }

    platform::Random random{1};
    // Built from the generator above it, and destroyed after the subscriptions below it, so the
    // order of these members matters.
    LevelManager levels{random};
    platform::Subscriptions listeners;
    double now = 0;
    int freeLane = 0;
    bool killAtOnce = true;
    int completions = 0;
    std::vector<int> numbers, indexes, scenarios;
    std::vector<double> spawnTimes;
    std::vector<int> spawnedIds;
};

TEST_F(LevelManagerTest, ALevelIsCompletedOnceAndStaysSoInTheSave) {
    levels.setupStart(0, 0, 0);
    // Three waves of about 5 s need some 16 s; the rest of the minute would show a second
    // completion.
    play(60);
    EXPECT_THAT(numbers, ElementsAre(1, 2, 3));
    EXPECT_EQ(completions, 1);

    Json save;
    levels.writeSave(save);
    EXPECT_EQ(save["levels"]["levels"],
              R"([{"id": 0, "completed": true}, null, {"id": 2, "completed": false}])"_json);

    levels.erase();
    EXPECT_FALSE(levels.level(0)->completed());
    // No level here has the id 7, and such a record must not keep level 0 from being restored.
    save["levels"]["levels"].push_back({{"id", 7}, {"completed", true}});
    levels.readSave(save);
    EXPECT_TRUE(levels.level(0)->completed());
}

TEST_F(LevelManagerTest, AnEndlessLevelRepeatsAndAlternatesItsValidScenarios) {
    // Starts level 2 at wave index 2 in scenario 1. Numbers count from 1, so the first wave is
    // number 3; after index 4 the index goes back to 3, the repeat index, while the number keeps
    // rising.
    levels.setupStart(2, 2, 1);
    play(36);
    EXPECT_THAT(numbers, ElementsAre(3, 4, 5, 6, 7, 8, 9));
    EXPECT_THAT(indexes, ElementsAre(2, 3, 4, 3, 4, 3, 4));
    EXPECT_THAT(scenarios, ElementsAre(1, 0, 1, 0, 1, 0, 1));
    EXPECT_EQ(completions, 0);
}

TEST_F(LevelManagerTest, EveryNewWaveOfAnEndlessLevelMovesToAnotherOfItsValidScenarios) {
    levels.setValidScenarios({0, 1, 2});
    levels.setupStart(2, 0, 0);
    play(300);
    // Makes sure that the loop below has enough waves to compare.
    ASSERT_GT(scenarios.size(), 20u);
    for (std::size_t i = 1; i < scenarios.size(); ++i) {
        EXPECT_NE(scenarios[i], scenarios[i - 1]) << "a new wave changes the scenario, wave " << numbers[i];
    }
    EXPECT_THAT(std::set(scenarios.begin(), scenarios.end()), ElementsAre(0, 1, 2));
}

TEST_F(LevelManagerTest, EnemiesWaitForTheDelayAndForRoomAndTheNextWaveForTheirDeaths) {
    killAtOnce = false;
    levels.setupStart(0, 0, 0);
    // The first enemy comes at 4 and the second is due at 5, but no lane is free from 4.5 until 7,
    // so it comes at 7.
    play(4.5);
    freeLane = NO_FREE_QUEUE;
    play(2.5);
    freeLane = 1;
    // Nobody dies, so even 30 s more bring no second wave.
    play(30);
    EXPECT_THAT(spawnTimes, ElementsAre(4, 7));
    EXPECT_THAT(numbers, ElementsAre(1));
}

TEST_F(LevelManagerTest, AWaveWithNobodyForTheScenarioEndsAfterItsDelay) {
    // Index 2 is the last wave of level 0, so its end also completes the level.
    levels.setupStart(0, 2, LevelManager::NO_SCENARIO);
    play(5);
    EXPECT_TRUE(spawnTimes.empty());
    EXPECT_EQ(completions, 1);
}

TEST(LevelRecords, LevelsStandAtTheirIdsAndScenarioWeightsDropZerosAndSumToOne) {
    Json weighted = wave({0});
    // The weights add up to 4: the 0 is dropped, 1 becomes 0.25 and 3 becomes 0.75.
    weighted["scenario-probabilities"] =
        R"([{"id": 0, "weight": 0}, {"id": 1, "weight": 1}, {"id": 2, "weight": 3}])"_json;
    const Json first{{"id", 5}, {"waves", {wave({0})}}};
    const Json other{{"id", 2}, {"waves", {wave({0})}}};
    const Json second{{"id", 5}, {"endless", true}, {"waves", {weighted}}};
    platform::Random random(1);
    LevelManager levels(random);
    levels.init(Json{{"levels", {{"levels", {first, other, second}}}}});

    // Ids between the levels and the one beyond the highest, 6, all give null.
    for (const int missing : {0, 1, 3, 4, 6})
        EXPECT_EQ(levels.level(missing), nullptr) << "level " << missing;
    ASSERT_NE(levels.level(2), nullptr);
    ASSERT_NE(levels.level(5), nullptr);
    EXPECT_TRUE(levels.level(5)->endless()) << "the later record of an id replaces the earlier";

    const auto& weights = levels.level(5)->wavesData().at(0).scenarioProbabilities;
    ASSERT_EQ(weights.size(), 2u) << "a scenario of weight 0 is never chosen";
    EXPECT_EQ(std::pair(weights[0].value, weights[0].weight), std::pair(1, 0.25));
    EXPECT_EQ(std::pair(weights[1].value, weights[1].weight), std::pair(2, 0.75));
}

// The waves offer scenario 2 as well, but the fixture allows only 0 and 1, so the manager must
// pass over it each time.
TEST_F(LevelManagerTest, ANewWaveAlwaysChangesToAnotherValidScenario) {
    levels.setupStart(2, 0, 0);
    play(400);
    ASSERT_GT(scenarios.size(), 50u);
    for (std::size_t wave = 1; wave < scenarios.size(); ++wave) {
        EXPECT_NE(scenarios[wave], scenarios[wave - 1]) << "wave " << numbers[wave];
        EXPECT_LE(scenarios[wave], 1) << "scenario 2 is not valid in this run";
    }
}

TEST_F(LevelManagerTest, EnemiesComeAtGapsBetweenTheWavesLeastAndMostAndNoneThatNumberZero) {
    Json sparse = wave({0});
    sparse["max-enemy-delay"] = 3;
    sparse["enemies"][0]["enemies"] = R"([{"id": 10, "quantity": 0}, {"id": 11, "quantity": 20}])"_json;
    Json none = wave({0});
    none["enemies"][0]["enemies"][0]["quantity"] = 0;
    levels.init(Json{{"levels", {{"levels", {Json{{"id", 0}, {"waves", {sparse, none}}}}}}}});
    levels.setupStart(0, 0, 0);
    // Long enough for the slowest case: 4 s of delay, 19 gaps of at most 3.25 s and 4 s for the
    // empty wave come to under 70 s.
    play(100);

    ASSERT_EQ(spawnTimes.size(), 20u);
    EXPECT_THAT(spawnedIds, testing::Each(11)) << "only the enemies that the wave holds come";
    std::vector<double> gaps;
    for (std::size_t spawn = 1; spawn < spawnTimes.size(); ++spawn)
        gaps.push_back(spawnTimes[spawn] - spawnTimes[spawn - 1]);
    EXPECT_GE(*std::min_element(gaps.begin(), gaps.end()), 1);
    // An enemy comes only at an update, so a gap may run over by up to one step.
    EXPECT_LE(*std::max_element(gaps.begin(), gaps.end()), 3 + STEP);
    EXPECT_GT(*std::max_element(gaps.begin(), gaps.end()), 2) << "the gaps spread over the whole range";
    EXPECT_EQ(completions, 1) << "a wave of nobody ends after its delay";
}

TEST(LevelRecords, OwnedLevelsGiveEachOfTheirScenariosOnceFromTheLastLevelDown) {
    const auto record = [](int id, const char* given) {
        Json level{{"id", id}, {"waves", {wave({0})}}};
        if (given)
            level["given-scenarios"] = given;
        return level;
    };
    platform::Random random{1};
    LevelManager levels{random};
    levels.init(Json{
        {"levels",
         {{"levels", {record(0, "[1, 2]"), record(1, nullptr), record(2, "[2, 0, 3]"), record(3, "[4]")}}}}});
    framework::Product bought;
    bought.owned = true;
    framework::Product forSale;
    for (const int id : {0, 1, 2})
        levels.level(id)->setProduct(&bought);
    levels.level(3)->setProduct(&forSale);
    levels.refreshOwnedScenarios();
    // Level 3 is not owned, so its 4 is missing. Level 2 read from its end gives 3, 0, 2, and
    // level 0 then adds only 1, because 2 is already there.
    EXPECT_THAT(levels.ownedScenarios(), ElementsAre(3, 0, 2, 1))
        << "each scenario of an owned level once, from the last level down and each list from its end";
}

using OwnedScenarios = GameTest;

TEST_F(OwnedScenarios, OnlyTheLevelsThatThePlayerOwnsGiveTheirScenarios) {
    boot();
    // The save names products by their own ids, so the table leads from a level to the product
    // that sells it.
    std::map<int, int> productOf;
    for (const auto& level : LevelManager::instance().levels()) {
        ASSERT_TRUE(level && level->product()) << "every level is sold in the shop";
        EXPECT_EQ(level->product()->customData["levelId"].integer(-1), level->id());
        productOf[level->id()] = level->product()->id;
    }
    const struct {
        std::vector<int> owned;
        std::vector<int> scenarios;
    } players[] = {
        {{}, {0}},
        {{3}, {2, 0}},
        {{1, 4, 5}, {4, 3, 1, 0}},
        {{2, 6}, {0}},
        {{1, 2, 3, 4, 5, 6}, {4, 3, 2, 1, 0}},
    };
    for (const auto& [owned, scenarios] : players) {
        // Replaces the whole save, so that nothing bought by the previous player carries over.
        setup.save = {{"tutorial", {{"enabled", false}}}};
        for (const int level : owned)
            setup.save["store"]["products"].push_back({{"id", productOf.at(level)}, {"owned", true}});
        boot();
        LevelManager& levels = LevelManager::instance();
        levels.refreshOwnedScenarios();
        EXPECT_THAT(levels.ownedScenarios(), testing::ElementsAreArray(scenarios))
            << "the scenarios of the owned levels, from the last level to the first, for a player who bought "
            << testing::PrintToString(owned);
    }
    // Goes on from the last player, who owns levels 1 to 6. Without its product level 1 no longer
    // counts, and scenario 1 goes with it.
    LevelManager& levels = LevelManager::instance();
    levels.level(1)->setProduct(nullptr);
    levels.refreshOwnedScenarios();
    EXPECT_THAT(levels.ownedScenarios(), ElementsAre(4, 3, 2, 0)) << "a level that is not sold gives nothing";
}

} // namespace
} // namespace app
