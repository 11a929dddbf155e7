#include "app/gameplay/Elevator.h"
#include "app/gameplay/background/Background.h"
#include "support/RunTest.h"

namespace app {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;

constexpr double FRAME = 1.0 / 30;
constexpr int ENDLESS_LEVEL = 2;

class RunFlow : public RunTest {
protected:
    static void healParty() {
        for (Character* member : gameplay().playerCharacters()) {
            member->setHealth(member->totalHealth());
        }
    }

    void quitToMainMenu() {
        Game::states().setState(GAME_STATE_MAIN_MENU);
        player->waitForState(GAME_STATE_MAIN_MENU);
    }
};

TEST_F(RunFlow, ANewPlayerWinsTheFirstLevelByTouch) {
    setup.save = nullptr;
    startRun(0, {.touch = true});
    EXPECT_TRUE(bot->playToEnd());
    EXPECT_THAT(runClock(), AllOf(Ge(60), Le(150)));
    EXPECT_EQ(player->storedSave()["levels"]["levels"][0]["completed"], true);
    EXPECT_NE(
        findEnemy([](const Character& enemy) { return enemy.behaviorType() == BEHAVIOR_TYPE_ENEMY_BOSS; }),
        nullptr)
        << "the last boss stays where it fell";
}

TEST_F(RunFlow, HoldingEveryLaneRunsOutOfStaminaAndLoses) {
    startRun(0, {.style = BotSettings::Style::HOLDING_ALL});
    bot->playUntil("the front to be gone", [] { return runClock() > 5.4; });
    EXPECT_EQ(gameplay().stamina(), 1) << "attacks are free during the opening";

    playUntilAHeroFalls();
    EXPECT_LT(gameplay().stamina(), 0.1);
    const double fellAt = runClock();
    EXPECT_FALSE(bot->playToEnd());
    EXPECT_NEAR(runClock() - fellAt, 4, 2 * FRAME);
    EXPECT_FALSE(levels().level(0)->completed());
}

TEST_F(RunFlow, ARezKitRevivesThePartyOnceAndTheFightWaitsForIt) {
    boot();
    gameplay().rezkits()[0].consumableQuantity = 1;
    const RezKit kit = gameplay().rezkits()[0];
    startRun(0, WATCHING);
    playUntilAHeroFalls();
    const auto& party = gameplay().playerCharacters();
    Character& fallen = **std::find_if(party.begin(), party.end(), [](auto* h) { return h->health() == 0; });

    bot->play(5);
    player->tap("rezkitUseButton");
    bot->play(0.8 + kit.gracePeriod);
    EXPECT_FALSE(gameplay().hasRezKit());
    EXPECT_DOUBLE_EQ(fallen.healthRatio(), kit.primaryCharacterHealth);
    for (const Character* member : party) {
        EXPECT_GE(member->healthRatio(), kit.secondaryCharacterHealth);
    }

    bot->change({});
    bot->playUntil(
        "the fallen hero to strike", [&] { return fallen.currentAttack() != nullptr; }, 2);
    bot->change(WATCHING);
    playUntilAHeroFalls();
    player->tapInto("rezkitDismissButton", GAME_STATE_LEVEL_END);
    EXPECT_EQ(player->storedSave()["gameplay"]["rezkits"][0]["quantity"], 0);
}

TEST_F(RunFlow, ABossHopsToAnotherLaneAfterTwoAttacks) {
    startRun(0);
    Character& boss = playUntilLanded(BEHAVIOR_TYPE_ENEMY_BOSS);
    boss.setTotalHealth(1e6);
    boss.setHealth(1e6);
    std::set<int> visited;
    constexpr int HOPS_ALLOWED = 12;
    for (int hops = 0; visited.size() < QUEUE_COUNT; ++hops) {
        ASSERT_LT(hops, HOPS_ALLOWED)
            << "the boss hopped " << hops << " times and stood in only " << visited.size() << " lanes";
        const PositionSlot& left = *boss.positionSlot();
        visited.insert(left.queueId);
        int attacks = 0;
        bot->playUntil(
            "the hop",
            [&] {
                healParty();
                attacks = std::max(attacks, boss.lastQueueAttacks());
                return !boss.ready();
            },
            30);
        EXPECT_EQ(attacks, 2);
        EXPECT_TRUE(left.occupied) << "until it takes off";
        EXPECT_NE(boss.positionSlot()->queueId, left.queueId);

        bot->playUntil(
            "the landing", [&] { return boss.ready(); }, 5);
        EXPECT_EQ(boss.sprite()->position(), standingPoint(boss, *boss.positionSlot()));
        bot->play(0.5);
        EXPECT_EQ(boss.sprite()->scaleX(), boss.positionSlot()->orientation);
    }
}

TEST_F(RunFlow, AnEndlessLevelRepeatsItsLastWavesInFourScenariosAtMost) {
    startRun(ENDLESS_LEVEL, WATCHING);
    std::vector<int> indexes;
    std::set<int> scenarios;
    int number = 0;
    const auto listening = levels().on(EVENT_WAVE_STARTED, [&](const WaveStartedData& data) {
        indexes.push_back(levels().waveIndex());
        scenarios.insert(data.scenarioId);
        number = data.waveNumber;
    });
    bot->playUntil("wave 16", [&] {
        if (Character* enemy = findEnemy(&Character::ready)) {
            gameplay().attackEnemy(*enemy, enemy->health());
        }
        return number == 16;
    });
    EXPECT_THAT(std::vector(indexes.begin() + 10, indexes.end()), ElementsAre(10, 11, 9, 10, 11, 9));
    EXPECT_EQ(levels().validScenarios().size(), 4u);
    EXPECT_THAT(scenarios, testing::IsSubsetOf(levels().validScenarios()));
    EXPECT_GT(scenarios.size(), 1u);
}

TEST_F(RunFlow, StartAheadsAreSpentAndStartFurtherOnButNeverPastTheLastWave) {
    boot();
    std::vector<StartAhead>& kinds = gameplay().startAheads();
    kinds[0] = {0, 5, 2, 2};
    kinds[1] = {1, 10, 99, 1};
    for (const auto& [floor, waveIndex] : {std::pair(-15, 5), {-5, 2}, {0, 0}}) {
        startRun(0);
        EXPECT_EQ(gameplay().background().floorOf(2), floor);
        EXPECT_EQ(levels().waveIndex(), waveIndex);
        quitToMainMenu();
    }
}

TEST_F(RunFlow, TheSameSeedAndInputGiveTheSameRun) {
    const auto record = [this](std::uint64_t seed) {
        setup.seed = seed;
        boot();
        startRun(1);
        bot->play(30);
        std::vector<double> picture;
        player->forEachShowing([&](platform::DisplayObject& object) {
            picture.insert(picture.end(), {object.x(), object.y(), object.rotation(), object.scaleX()});
        });
        return picture;
    };
    const std::vector<double> first = record(7);
    EXPECT_EQ(record(7), first);
    EXPECT_NE(record(8), first);
}

TEST_F(RunFlow, EveryPoolIsFullAgainWheneverARunIsLeft) {
    for (const double seconds : {0.1, 6.0, 9.5, 14.0, 21.0}) {
        startRun(1);
        const int actors = gameplay().characterPools().getTotalCharacterInstances() + QUEUE_COUNT;
        bot->play(seconds);
        quitToMainMenu();
        EXPECT_EQ(gameplay().characterPools().getTotalCharacterInstances(), actors);
        EXPECT_EQ(gameplay().characterPools().loanCount(), 0);
    }
}

TEST_F(RunFlow, AWaveStillEndsWhenItsEnemiesHaveNoActors) {
    startRun(0, WATCHING);
    gameplay().characterPools().disposeCharacterPoolsExcept({0, 1, 2});
    EXPECT_TRUE(bot->playToEnd());
}

TEST_F(RunFlow, AnEnemyThatFindsNoFreeSlotComesLater) {
    constexpr int CROWDED_WAVE = 4;
    startRun(0, WATCHING);
    levels().setupStart(0, CROWDED_WAVE, 0);
    int toKill = 0;
    for (const auto& [id, quantity] : levels().level(0)->wavesData()[CROWDED_WAVE].enemies.at(0)) {
        toKill += quantity;
    }

    // The slots of the dead stay taken until long after the last enemy was due.
    std::set<PositionSlot*> slots;
    const auto killArrivals = [&] {
        if (Character* enemy = findEnemy(&Character::ready)) {
            slots.insert(enemy->positionSlot());
            gameplay().attackEnemy(*enemy, enemy->health());
            --toKill;
        }
    };
    const auto setOccupied = [&](bool occupied) {
        for (PositionSlot* slot : slots) {
            slot->occupied = occupied;
        }
    };
    bot->playUntil("a minute", [&] {
        killArrivals();
        setOccupied(true);
        return runClock() > 60;
    });
    ASSERT_GT(toKill, 0);
    ASSERT_EQ(levels().waveIndex(), CROWDED_WAVE);

    setOccupied(false);
    bot->playUntil("the next wave", [&] {
        killArrivals();
        return levels().waveIndex() > CROWDED_WAVE;
    });
    EXPECT_EQ(toKill, 0);
}

TEST_F(RunFlow, CoveringTheRunFreezesItAndReleasesTheLanes) {
    startRun(0, WATCHING);
    bot->play(6);
    player->host().key(platform::KEY_LEFT, true);
    player->hold("attackButton2");
    player->pressBack();
    player->waitForState(GAME_STATE_INGAME_MENU);
    const double pausedAt = runClock();
    player->host().key(platform::KEY_LEFT, false);
    player->release();

    player->pressBack();
    player->waitForState(GAME_STATE_GAMEPLAY);
    EXPECT_EQ(runClock(), pausedAt) << "until the countdown is over";
    player->run(2);
    EXPECT_GT(runClock(), pausedAt);
    EXPECT_THAT(gameplay().activeActionButtons(), ElementsAre(-1, -1, -1));
}

TEST_F(RunFlow, LoadingFreesThePoolsThatTheNextRunDoesNotNeed) {
    startRun(0);
    quitToMainMenu();
    startRun(1);
    const CharacterPools& pools = gameplay().characterPools();
    EXPECT_FALSE(pools.has(20));
    EXPECT_TRUE(pools.has(40));
    EXPECT_TRUE(pools.has(0));
}

TEST_F(RunFlow, TheBrowserBuildRestartsInPlace) {
    setup.build = Build::BROWSER;
    startRun(ENDLESS_LEVEL, WATCHING);
    bot->playToEnd();
    Game::states().setState(GAME_STATE_GAMEPLAY, {{"restart", true}});
    player->run(1);
    EXPECT_NEAR(runClock(), 1, FRAME);
    EXPECT_EQ(levels().waveIndex(), 0);
    EXPECT_EQ(gameplay().characterPools().loanCount(), QUEUE_COUNT);
    EXPECT_EQ(hero(QUEUE_LEFT).healthRatio(), 1);
}

TEST_F(RunFlow, TheBrowserBuildPlaysAWonLevelAgainRatherThanOneThatIsNotLoaded) {
    setup.build = Build::BROWSER;
    setup.save = {{"tutorial", {{"enabled", false}}}};
    startRun(0);
    ASSERT_TRUE(bot->playToEnd());
    ASSERT_EQ(Game::instance().chosenLevelId(), 1);
    player->tapInto("centerButton", GAME_STATE_GAMEPLAY);
    EXPECT_EQ(levels().currentLevel()->id(), 0);
    EXPECT_EQ(Game::instance().chosenLevelId(), 0);
}

} // namespace
} // namespace app
