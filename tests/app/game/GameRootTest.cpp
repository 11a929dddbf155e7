/*
 * Tests what happens around a run: loading its characters, leaving for the background and coming
 * back, the end of a level and the choice of scenarios. Two plain tests check rounding and the
 * pool limit without a game. The others boot with a veteran's save unless they replace it, and
 * most let a bot start the run and then do little or nothing. Timing is checked by event handlers
 * that note the host's time when a state begins or ends its transition, so these must be
 * subscribed before the state is pushed.
 */
#include "app/character/CharacterFactory.h"
#include "app/game/Game.h"
#include "app/game/InGameLoading.h"
#include "app/game/LevelEnd.h"
#include "app/gameplay/GameplayManager.h"
#include "app/hud/HUDManager.h"
#include "app/level/LevelManager.h"
#include "app/screens/InGameLoadingWindow.h"
#include "framework/construct/products/Product.h"
#include "framework/core/AudioManager.h"
#include "framework/net/NetworkMonitor.h"
#include "framework/states/GameState.h"
#include "framework/states/StateManager.h"
#include "player/Bot.h"
#include "support/GameTest.h"

namespace app {
namespace {

using testing::ElementsAre;

class GameRootTest : public GameTest {
protected:
    // Set in the constructor, before a test body runs, so a test that wants a new player has to
    // overwrite the save before its boot.
    GameRootTest() { setup.save = tools::player::veteranSave(); }

    // The host counts milliseconds, so 1500 becomes 1.5. The value stands still within a frame,
    // which lets tests compare two moments for equality.
    double now() { return player->host().timer() / 1000; }
    // The length of one frame, used as the tolerance wherever an event can be seen only at the
    // next frame.
    double frameSeconds() { return 1 / player->host().frameRate(); }
};

TEST(RunEndFiguresTest, TheAnalyticsRecordRoundsFloorsToFivesCoinsTo250sAndSecondsTo30s) {
    // Floors are cut to whole ones first: one pixel short of 6 floors counts as 5 and stays 5,
    // while 6 floors become 10. Seconds are not cut first, so 30.01 already becomes 60. Exact
    // multiples stay, and 0 stays 0.
    const struct {
        double distance;
        int coins;
        double seconds;
        RunEndFigures reported;
    } cases[] = {
        {0, 0, 0, {0, 0, 0}},
        {5 * FLOOR_HEIGHT - 1, 250, 30, {5, 250, 30}},
        {5 * FLOOR_HEIGHT, 251, 30.01, {5, 500, 60}},
        {6 * FLOOR_HEIGHT - 1, 1, 59, {5, 250, 60}},
        {6 * FLOOR_HEIGHT, 499, 61, {10, 500, 90}},
        {FLOOR_HEIGHT - 0.5, 750, 89.9, {0, 750, 90}},
        {11 * FLOOR_HEIGHT, 1001, 120, {15, 1250, 120}},
    };
    for (const auto& run : cases) {
        const RunEndFigures figures = runEndFigures(run.distance, run.coins, run.seconds);
        EXPECT_EQ(figures.floors, run.reported.floors)
            << "whole floors of " << run.distance << " px round up to a multiple of 5";
        EXPECT_EQ(figures.standardCurrency, run.reported.standardCurrency)
            << run.coins << " coins round up to a multiple of 250";
        EXPECT_EQ(figures.seconds, run.reported.seconds) << run.seconds << " s round up to a multiple of 30";
    }
}

TEST(LoadingBudgetTest, PoolsThatTheNextScreenDoesNotNeedGoOnlyBeyond80Actors) {
    // The limit applies to the sum: 70 and 10 make 80 and still fit, 70 and 11 make 81 and do not.
    // Pools that are over the limit by themselves count as too many even when nothing is coming.
    const struct {
        int pooled;
        int coming;
        bool freesOthers;
    } cases[] = {{70, 10, false}, {70, 11, true}, {0, 80, false},
                 {80, 0, false},  {0, 81, true},  {81, 0, true}};
    for (const auto& loading : cases) {
        EXPECT_EQ(InGameLoading::exceedsBudget(loading.pooled, loading.coming), loading.freesOthers)
            << loading.pooled << " pooled actors and " << loading.coming << " more";
    }
}

TEST_F(GameRootTest, ARunSentToTheBackgroundComesBackPausedUnderTheInGameMenu) {
    // An idle bot starts the run but does not fight, so it does not disturb the timing.
    tools::player::Bot bot(boot(), {.style = tools::player::BotSettings::Style::IDLE});
    EXPECT_TRUE(GameplayManager::instance().paused() && HUDManager::instance().paused())
        << "the run and the HUD stay paused until a run starts";
    bot.startRun(1);
    // The clock stands still until the fight begins; without this wait the later checks for a
    // stopped clock would hold trivially.
    bot.playUntil("the fight", [] { return !GameplayManager::instance().paused(); });
    bot.play(1);

    player->host().deactivate();
    EXPECT_EQ(framework::AudioManager::instance().audioFadeTime(), 0)
        << "sound stops at once in the background";
    // One frame passes while the game is in the background, before it is woken again.
    player->step();
    player->host().activate();
    EXPECT_EQ(framework::AudioManager::instance().audioFadeTime(), 0.2) << "sound fades back in over 0.2 s";
    // A single frame after the return has to be enough for the menu to cover the run.
    player->step();
    EXPECT_THAT(player->stack(), ElementsAre(GAME_STATE_GAMEPLAY, GAME_STATE_INGAME_MENU))
        << "coming back from the background covers a run with the in-game menu";
    // The clock's value under the menu; the checks below compare it exactly, since a paused clock
    // must not move at all.
    const double pausedAt = GameplayManager::instance().time().time();
    player->run(3);
    EXPECT_EQ(GameplayManager::instance().time().time(), pausedAt) << "the run stays paused under the menu";
    EXPECT_TRUE(GameplayManager::instance().paused());
    EXPECT_TRUE(HUDManager::instance().paused());

    player->tapInto("centerButton", GAME_STATE_GAMEPLAY);
    // The clock must still stand after 1.2 seconds and must have moved after 2.2, so the countdown
    // ends somewhere between the two.
    player->run(1.2);
    EXPECT_EQ(GameplayManager::instance().time().time(), pausedAt)
        << "a countdown of three beats comes first";
    player->run(1);
    EXPECT_GT(GameplayManager::instance().time().time(), pausedAt) << "the run goes on after the countdown";
}

TEST_F(GameRootTest, SendingTheGameAwayCoversOnlyARunThatIsShowingWithTheInGameMenu) {
    const struct {
        const char* where;
        std::vector<std::string_view> over; ///< Pushed over a run.
        bool covered;
    } cases[] = {
        {"a run", {}, true},
        {"a tutorial pop-up over a run", {GAME_STATE_TUTORIAL_STAMINA}, false},
        {"the in-game menu", {GAME_STATE_INGAME_MENU}, false},
        {"the level end", {GAME_STATE_LEVEL_END}, false},
    };
    for (const auto& screen : cases) {
        // Each case boots afresh, so states pushed in the one before are gone.
        tools::player::Bot bot(boot(), {.style = tools::player::BotSettings::Style::IDLE});
        bot.startRun(0);
        for (const std::string_view state : screen.over) {
            // The level end reads the reason from this data; the other states are handed it as
            // well, which keeps the loop simple.
            Game::states().pushState(state, {{"reason", LEVEL_END_REASON_DIED}});
            player->waitForState(state);
        }
        // Taken before the game is sent away, so the expectation is the same stack, with the menu
        // on top where the run itself was showing.
        std::vector<std::string> expected = player->stack();
        if (screen.covered) {
            expected.emplace_back(GAME_STATE_INGAME_MENU);
        }
        player->host().deactivate();
        player->step();
        player->host().activate();
        player->run(1);
        EXPECT_EQ(player->stack(), expected) << "coming back from the background to " << screen.where
                                             << " puts the in-game menu only over a run that was showing";
    }
}

TEST_F(GameRootTest, TheLoadingBarGivesThreeQuartersToTheCharactersFillsInASecondAndWaitsHalfASecond) {
    boot();
    // -1 means that the moment has not come yet; the handlers below replace it with a time.
    double lastLoad = -1;
    double popped = -1;
    double left = -1;
    double entered = -1;
    int loads = 0;
    int loadsInOneFrame = 0;
    const auto loading = CharacterFactory::instance().on(EVENT_INITIALIZATION_STEP_COMPLETE, [&](int) {
        // Two loads with the same time fell in the same frame. The comparison has to come before
        // `lastLoad` is overwritten.
        loadsInOneFrame = std::max(loadsInOneFrame, lastLoad == now() ? 2 : 1);
        lastLoad = now();
        ++loads;
    });
    // Handlers hear of each transition, so they keep the old value unless the state is the one
    // they wait for.
    const auto exiting = Game::states().on(framework::EVENT_EXIT_STARTED, [&](const auto& transition) {
        popped = transition.fromId() == GAME_STATE_LOAD_IN_GAME ? now() : popped;
    });
    const auto exited = Game::states().on(framework::EVENT_EXIT_FINISHED, [&](const auto& transition) {
        left = transition.fromId() == GAME_STATE_LOAD_IN_GAME ? now() : left;
    });
    const auto entering = Game::states().on(framework::EVENT_ENTER_STARTED, [&](const auto& transition) {
        entered = transition.toId() == GAME_STATE_GAMEPLAY ? now() : entered;
    });

    Game::instance().setChosenLevelId(1);
    // The loading state is told where to go next and to replace the stack, not to push on top of
    // it.
    Game::states().pushState(GAME_STATE_LOAD_IN_GAME, {{"toState", GAME_STATE_GAMEPLAY}, {"method", "set"}});
    std::vector<std::pair<double, double>> shown; // Time and progress, once a frame.
    player->waitUntil("the run", [&] {
        // There is no window before the dialog is up, and samples stop once it starts to leave, so
        // `shown` holds the bar only while it counts.
        if (const auto* window = framework::windowOf<InGameLoadingWindow>(GAME_STATE_LOAD_IN_GAME);
            window && popped < 0) {
            shown.emplace_back(now(), window->progress());
        }
        return entered >= 0;
    });

    // With fewer than two loads the bar would have no step between the first and the last to
    // check.
    ASSERT_GE(loads, 2);
    EXPECT_EQ(loadsInOneFrame, 1) << "one character is loaded a frame";
    // The bar that the last load leaves is filled on in the same frame.
    std::vector<double> steps;
    // Keeps one entry for each new value of the bar before the last load. With four characters
    // these are 0, 0.1875, 0.375 and 0.5625; the value of 0.75 never shows by itself.
    for (const auto& [time, progress] : shown) {
        if (time < lastLoad && (steps.empty() || progress != steps.back())) {
            steps.push_back(progress);
        }
    }
    ASSERT_EQ(steps.size(), static_cast<std::size_t>(loads)) << "the bar moves once for each character";
    for (int done = 0; done < loads; ++done) {
        EXPECT_DOUBLE_EQ(steps[done], 0.75 * done / loads) << "the characters fill three quarters of the bar";
    }
    for (const auto& [time, progress] : shown) {
        if (time >= lastLoad) {
            // The last quarter grows with time: 0.4 seconds after the last load the bar should
            // stand at 0.85.
            const double filled = 0.75 + 0.25 * (time - lastLoad);
            // The bar may be up to one frame ahead of the computed value but never behind it; the
            // tiny constant absorbs rounding.
            EXPECT_LE(std::min(1.0, filled) - 1e-9, progress);
            EXPECT_LE(progress, std::min(1.0, filled + 0.25 * frameSeconds()) + 1e-9)
                << "the last quarter fills in a second, " << time - lastLoad << " s after the last load";
        }
    }
    EXPECT_EQ(shown.back().second, 1);
    // One second to fill the last quarter and half a second at full make 1.5.
    EXPECT_NEAR(popped - lastLoad, 1.5, frameSeconds()) << "the full bar shows for half a second";
    // `popped` marks the start of the dialog's exit and `left` its end; the run may begin to enter
    // only after the second.
    EXPECT_GT(entered, left) << "the run waits until the dialog has gone";
    EXPECT_LE(entered - left, 0.01 + frameSeconds());
}

TEST_F(GameRootTest, TheHeroesLoadFirstFromTheRightLaneThenTheEnemiesFromTheFirstWaveOn) {
    boot();
    // Guards the premise of the test: a character that was already pooled would not be loaded and
    // would be missing from the list.
    ASSERT_EQ(GameplayManager::instance().characterPools().getTotalCharacterInstances(), 0)
        << "nothing is pooled before the first loading";
    std::vector<int> loaded;
    const auto loading = CharacterFactory::instance().on(
        EVENT_INITIALIZATION_STEP_COMPLETE, [&](int characterId) { loaded.push_back(characterId); });
    Game::instance().setChosenLevelId(1);
    Game::states().pushState(GAME_STATE_LOAD_IN_GAME, {{"toState", GAME_STATE_GAMEPLAY}, {"method", "set"}});
    player->waitForState(GAME_STATE_GAMEPLAY);

    const Lineup& heroes = Game::instance().chosenCharacterIds();
    // The expected order begins with the lane on the right and ends with the one on the left.
    std::vector<int> expected{heroes[QUEUE_RIGHT], heroes[QUEUE_CENTER], heroes[QUEUE_LEFT]};
    const LevelManager& levels = LevelManager::instance();
    // Asked for after the loading, because the scenarios that are valid for a run are drawn when
    // it is started.
    const std::vector<int> enemies =
        InGameLoading::levelCharacters(*levels.level(1), levels.validScenarios());
    ASSERT_GE(enemies.size(), 2U);
    // Inserted from back to front, since the list itself starts at the last wave and the loading
    // starts at the first.
    expected.insert(expected.end(), enemies.rbegin(), enemies.rend());
    EXPECT_EQ(loaded, expected) << "the heroes load first, the right lane's first; then the enemies, in the "
                                   "reverse of the walk from the last wave";
}

TEST_F(GameRootTest, ALoadingThatFindsEveryCharacterPooledLeavesAtOnceWithoutMovingTheBar) {
    tools::player::Bot bot(boot(), {.style = tools::player::BotSettings::Style::IDLE});
    // The first run fills the pools that the second loading is expected to find.
    bot.startRun(0);
    Game::states().setState(GAME_STATE_MAIN_MENU);
    player->waitForState(GAME_STATE_MAIN_MENU);
    double shownAt = -1;
    double poppedAt = -1;
    // The first entry to finish is the dialog's: the record that it shares may already tell of the pop.
    const auto shown = Game::states().on(framework::EVENT_ENTER_FINISHED,
                                         [&](const auto&) { shownAt = shownAt < 0 ? now() : shownAt; });
    const auto popped = Game::states().on(framework::EVENT_EXIT_STARTED, [&](const auto& transition) {
        poppedAt = transition.fromId() == GAME_STATE_LOAD_IN_GAME ? now() : poppedAt;
    });
    int loads = 0;
    // Subscribed after the first run, so the characters loaded for that one are not counted.
    const auto loading =
        CharacterFactory::instance().on(EVENT_INITIALIZATION_STEP_COMPLETE, [&](int) { ++loads; });

    Game::states().pushState(GAME_STATE_LOAD_IN_GAME, {{"toState", GAME_STATE_GAMEPLAY}, {"method", "set"}});
    double progress = 0;
    player->waitUntil("the run", [&] {
        if (const auto* window = framework::windowOf<InGameLoadingWindow>(GAME_STATE_LOAD_IN_GAME)) {
            // Keeps the highest progress seen in any frame, so even a brief movement of the bar
            // would show.
            progress = std::max(progress, window->progress());
        }
        return player->state() == GAME_STATE_GAMEPLAY;
    });
    // Stops the test if something was loaded, since the checks below hold only for a loading with
    // nothing to do.
    ASSERT_EQ(loads, 0) << "a second run of a level finds its characters pooled";
    EXPECT_EQ(progress, 0) << "with nothing to load, the bar does not move";
    ASSERT_GE(shownAt, 0);
    // Exact equality means the same frame: the dialog starts to leave in the frame in which it has
    // finished entering.
    EXPECT_EQ(poppedAt, shownAt) << "with nothing to load, the loading dialog leaves as soon as it has shown";
}

TEST_F(GameRootTest, TheReachabilityProbeRunsOnlyWhileNoRunIsShowing) {
    tools::player::Bot bot(boot(), {.style = tools::player::BotSettings::Style::IDLE});
    // Asks the monitor afresh at each call, so the checks below see its state at that moment.
    const auto probing = [] { return framework::NetworkMonitor::instance().running(); };
    EXPECT_TRUE(probing()) << "the probe runs at the main menu";
    bot.startRun(1);
    EXPECT_FALSE(probing()) << "the probe stops when a run starts";
    // The back key pauses a run by bringing up the in-game menu, which covers the run without
    // ending it.
    player->pressBack();
    player->waitForState(GAME_STATE_INGAME_MENU);
    EXPECT_TRUE(probing()) << "the probe runs while the in-game menu covers the run";
    player->tapInto("centerButton", GAME_STATE_GAMEPLAY);
    EXPECT_FALSE(probing()) << "the probe stops when the run shows again";
    Game::states().setState(GAME_STATE_MAIN_MENU);
    player->waitForState(GAME_STATE_MAIN_MENU);
    EXPECT_TRUE(probing()) << "the probe runs again once the run has gone";
}

TEST_F(GameRootTest, AWonLevelUnlocksOnlyWhatIsNotOwnedAndAlwaysChoosesTheNextLevel) {
    const struct {
        nlohmann::json save;
        bool unlocks;
    } players[] = {{nullptr, true}, {tools::player::veteranSave(), false}};
    for (const auto& [save, unlocks] : players) {
        setup.save = save;
        tools::player::Bot bot(boot(), {.style = tools::player::BotSettings::Style::IDLE});
        bot.startRun(0);
        int reason = -1;
        // Starts with an entry that is no product, so an event that never arrives cannot pass for
        // an empty list of unlocked products.
        std::vector<int> unlocked{-1};
        // The reason and the unlocked products are read from the transition's data, as the level
        // end itself receives them.
        const auto showing = Game::states().on(framework::EVENT_ENTER_STARTED, [&](const auto& transition) {
            if (transition.toId() == GAME_STATE_LEVEL_END) {
                reason = transition.data["reason"].integer(-1);
                unlocked = transition.data["unlockedProducts"].integers();
            }
        });
        // Ends the level by its event, so the idle bot does not have to win it.
        GameplayManager::instance().dispatch(EVENT_LEVEL_ENDED, LEVEL_END_REASON_LEVEL_COMPLETE);
        player->waitForState(GAME_STATE_LEVEL_END);
        EXPECT_EQ(reason, LEVEL_END_REASON_LEVEL_COMPLETE);
        EXPECT_EQ(unlocked.empty(), !unlocks) << "only products that were not owned are unlocked";
        EXPECT_EQ(Game::instance().chosenLevelId(), 1) << "the next level is chosen, newly unlocked or not";
    }
}

TEST_F(GameRootTest, TheBrowsersPlayButtonOwnsItsThreeLevelsAndPlaysTheThird) {
    setup.build = Build::BROWSER;
    // Undoes the veteran's save of the fixture; otherwise the levels could be owned because of the
    // save and not because of the build.
    setup.save = nullptr;
    boot();
    LevelManager& levels = LevelManager::instance();
    for (const int levelId : {0, 1, 2}) {
        EXPECT_TRUE(levels.level(levelId)->product()->owned) << "the browser's player owns level " << levelId;
    }
    // One tap has to lead straight into the run, without a stop at the level or hero selection.
    player->tapInto("centerButton", GAME_STATE_GAMEPLAY);
    EXPECT_EQ(levels.currentLevel()->id(), 2) << "the browser's play button plays the third level";
    EXPECT_THAT(player->stack(), ElementsAre(GAME_STATE_GAMEPLAY))
        << "the browser's run takes the menu's place";
    for (const int levelId : {0, 1, 2}) {
        EXPECT_THAT(levels.ownedScenarios(), testing::IsSupersetOf(levels.level(levelId)->givenScenarios()))
            << "a browser's run is played in the scenarios of level " << levelId;
    }
}

TEST_F(GameRootTest, ARunOfALevelWithManyScenariosGetsAFewOfThemAtRandom) {
    tools::player::Bot bot(boot(), {.style = tools::player::BotSettings::Style::IDLE});
    std::set<std::vector<int>> drawn;
    for (int run = 0; run < 6; ++run) {
        bot.startRun(2);
        std::vector<int> scenarios = LevelManager::instance().validScenarios();
        EXPECT_EQ(scenarios.size(), InGameLoading::MAXIMUM_ALLOWED_SCENARIOS_PER_RUN);
        // Sorted so that the same scenarios drawn in another order count as one draw; the set then
        // grows only when the choice itself differs.
        std::sort(scenarios.begin(), scenarios.end());
        drawn.insert(scenarios);
    }
    EXPECT_GT(drawn.size(), 1U)
        << "the scenarios of a run are drawn at random, not taken in the order listed";
}

} // namespace
} // namespace app
