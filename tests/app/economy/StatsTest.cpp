/*
 * Drives the statistics, the achievements and the coins they pay through a booted game, and checks
 * the sums, the best figures and what survives a save. A test fills in `setup` before `boot()`,
 * because the game reads its save, language and build there, then chooses a level, since level
 * figures go to the chosen one. The helpers of the fixture report kills, falls and finished levels
 * straight to the shared stats, so most tests need no played run. The last tests play whole runs
 * with a bot and compare the report lines of both builds. The kill streak is also tested alone,
 * without a game.
 */
#include "app/character/Character.h"
#include "app/character/CharacterFactory.h"
#include "app/economy/EconomyTest.h"
#include "app/game/Game.h"
#include "app/gameplay/GameplayManager.h"
#include "app/gameplay/PositionUpdateData.h"
#include "app/level/LevelManager.h"
#include "app/stats/StatsReport.h"
#include "player/Bot.h"

#include <climits>

namespace app {
namespace {

using framework::Product;
using nlohmann::json;
using testing::Contains;

class StatsTest : public EconomyTest {
protected:
    static const std::vector<Product*>& members(int category) {
        return stats().achievements().members(category);
    }
    /// The catalogue lists a category from its easiest member up.
    static Product& easiest(int category) { return *members(category).back(); }
    // The reward is the value of the achievement's first action, cut to an int so that it compares
    // with `coins()`.
    static int reward(const Product& achievement) {
        return static_cast<int>(achievement.actions.at(0)->value());
    }

    // Applies the rule for a finished level through a temporary rules object over the shared
    // stats, so the achievement is earned without playing the level.
    static void complete(int levelId) { AchievementRules(stats()).levelCompleted(levelId); }

    static constexpr int ZOMBIE = 40;

    // Loads the character before creating it, because these tests have not been through a loading
    // screen that would have done so. The caller owns the result.
    static std::unique_ptr<Character> zombie() {
        CharacterFactory::instance().loadCharacter(ZOMBIE);
        return CharacterFactory::instance().createObject(ZOMBIE);
    }
    // One character stands in for all victims. The clock is not moved and `update()` is not
    // called, so this suits totals of kills; streaks need `killInARow`.
    static void kill(int count) {
        const std::unique_ptr<Character> victim = zombie();
        for (int kill = 0; kill < count; ++kill) {
            stats().enemyKilled(*victim);
        }
    }
    // Dispatches the event of a fall instead of calling the stats, so the test also covers the way
    // from the event to the counters.
    static void fall(int count) {
        for (int fall = 0; fall < count; ++fall) {
            GameplayManager::instance().dispatch(EVENT_PLAYER_DIED);
        }
    }
    /// Kills `count` zombies, each a second after the last on the run's clock, and lets the streak close.
    static void killInARow(int count) {
        // The streak is measured on the run's clock, which is set by hand here; no frames need to
        // pass.
        framework::Time& clock = GameplayManager::instance().time();
        const std::unique_ptr<Character> victim = zombie();
        // Starting ten seconds on keeps these kills apart from those of an earlier call, which
        // would otherwise join the same streak.
        double now = clock.time() + 10;
        // With a delay of one second and a clock at 0, three kills fall at 10, 11 and 12, and
        // `now` ends at 13. Each kill is reported before `update()` at the same time, so the
        // streak is extended before it can be judged finished.
        for (int kill = 0; kill < count; ++kill, now += KillStreak::ENEMY_KILL_EVAL_DELAY) {
            clock.setTime(now);
            stats().enemyKilled(*victim);
            stats().update();
        }
        // `now` already lies one delay past the last kill, so this update finds the streak over
        // and evaluates it.
        clock.setTime(now);
        stats().update();
    }
    // Reads the digits from the first one on and stops at the next other character, so "Kill 5 in
    // 3 seconds" gives 5. A text without a digit gives -1.
    static int firstNumber(const std::string& text) {
        const auto digit = std::find_if(text.begin(), text.end(), [](char c) { return std::isdigit(c); });
        return digit == text.end() ? -1 : std::stoi(std::string(digit, text.end()));
    }
};

TEST(KillStreakTest, CountsKillsThatFollowWithinASecondAndClosesASecondAfterTheLast) {
    KillStreak streak;
    // The gaps are 0.6 and 0.8 seconds, while first and last lie 1.4 apart: the second is measured
    // from the latest kill, not from the first.
    for (const double time : {5.0, 5.6, 6.4}) {
        streak.addKill(time);
        EXPECT_FALSE(streak.close(time));
    }
    // The last kill was at 6.4, so the streak ends at 7.4. The test looks a hundredth to either
    // side and keeps clear of rounding at the limit itself.
    EXPECT_FALSE(streak.close(7.39));
    // Three kills give 2, because the first one opens the streak and only those that follow it are
    // counted.
    EXPECT_EQ(streak.close(7.41), 2);

    // A lone kill has no follower, so closing it reports nothing. This also shows that the two
    // from the closed streak are not carried over.
    streak.addKill(8);
    EXPECT_FALSE(streak.close(20));
}

TEST_F(StatsTest, BonusesMultiplyWhatIsCountedAndAHeadStartCountsForTheRunOnly) {
    // The bonuses come from the save, so they have to be set before the boot.
    setup.save["stats"] = {{"runStandardCurrencyBonus", 1.5}, {"runDistanceBonus", 2}};
    boot();
    Game::instance().setChosenLevelId(1);

    // The head start of 1000 goes to the run's distance alone. The 150 travelled next are doubled
    // to 300, which gives 1300 for the run but 300 for the level and the career.
    stats().setRunDistance(1000);
    stats().elevatorPositionChanged({150});
    // Each coin is worth 1.5. The first sum of 1.5 is cut to 1, the second of 2.5 to 2; adding
    // first and cutting once would give 3.
    stats().addStandardCurrency(1);
    stats().addStandardCurrency(1);
    const LevelStats& level = stats().levelStats(1);
    EXPECT_EQ(
        std::tuple(stats().runStandardCurrency(), level.ACC_standardCurrency, level.MAX_standardCurrency),
        std::tuple(2, 2, 2))
        << "each sum is cut to a whole number";
    // Three coins are worth 4.5, and 2 + 4.5 is cut to 6.
    stats().addStandardCurrency(3);

    EXPECT_EQ(stats().runDistance(), 1300);
    // The level's best distance is still 0 because nobody has fallen, whereas the best sum of
    // coins follows at once.
    EXPECT_EQ(std::tuple(level.ACC_distance, stats().career().distance, level.MAX_distance),
              std::tuple(300.0, 300.0, 0.0));
    EXPECT_EQ(
        std::tuple(stats().runStandardCurrency(), level.ACC_standardCurrency, level.MAX_standardCurrency),
        std::tuple(6, 6, 6))
        << "the bonus multiplies the coins of the run and of the level";
    EXPECT_EQ(stats().levelStats(0).ACC_distance, 0);
}

TEST_F(StatsTest, SumsOfCoinsSaturate) {
    boot();
    // The run is not reset between the levels, so the second pass adds to a sum that is already at
    // the limit. The credits and the total over both levels would overflow an int as well.
    for (const int levelId : {0, 1}) {
        Game::instance().setChosenLevelId(levelId);
        stats().addStandardCurrency(INT_MAX);
        billing().addCredits(STANDARD_GAME_CURRENCY, stats().runStandardCurrency());
    }
    EXPECT_EQ(coins(), INT_MAX);
    EXPECT_EQ(stats().career().overAllLevels().ACC_standardCurrency, INT_MAX);
}

TEST_F(StatsTest, ADamagedSaveFallsBackValueByValue) {
    // Mixes wrong types, unknown ids, a negative sum, a number too large for an int and a list of
    // levels of the wrong length. Valid values stand beside them, to show that one bad value does
    // not discard its neighbours.
    setup.save = json::parse(R"({
        "game": {"chosenLevelId": 99},
        "billing": {"standardCurrencyCredits": -5, "premiumCurrencyCredits": {}},
        "store": {"products": [{"id": 100, "owned": "no"}, {"id": 103, "owned": true}, {"id": 0, "owned": true}, {"id": 999, "owned": true}, 7]},
        "stats": {"_ACC_runs": 4, "_ACC_deaths": "many", "_ACC_enemyKills": 1e300, "runDistanceBonus": [], "runStandardCurrencyBonus": -1,
                  "achievements": [{"id": 999, "earned": true}, {"id": 0, "earned": 1}, null],
                  "levelStats": [null, {"ACC_runs": 3, "MAX_time": false}, 5, {}, {}, {}, {}, {"ACC_runs": 9}]}})");
    boot();

    const Career& career = stats().career();
    EXPECT_EQ(Game::instance().chosenLevelId(), 0);
    EXPECT_EQ(coins(), 0);
    // The text "no" is not a boolean, so product 100 keeps the ownership it has without a save,
    // while the proper `true` of product 103 is taken.
    EXPECT_EQ(std::tuple(product(100).owned, product(103).owned, product(MEDIKITS).owned),
              std::tuple(true, true, false));
    // A count that is not a number becomes 0, but 1e300 is a number and is held at INT_MAX.
    EXPECT_EQ(std::tuple(career.runs, career.deaths, career.enemyKills), std::tuple(4, 0, INT_MAX));
    // An array and a negative bonus both fall back to 1, the factor that changes nothing.
    EXPECT_EQ(std::tuple(career.runDistanceBonus, career.runStandardCurrencyBonus), std::tuple(1.0, 1.0));
    // Levels are matched by position, so the null before this entry still takes up place 0.
    EXPECT_EQ(stats().levelStats(1).ACC_runs, 3);
    // The save lists eight entries; the game keeps one for each level it knows.
    EXPECT_EQ(career.levels.size(), LevelManager::instance().levels().size());
    // The number 1 does not count as `true`, so even the achievement with a known id stays
    // unearned.
    EXPECT_EQ(stats().achievements().earnedCount(), 0);
}

TEST_F(StatsTest, EachFigureEarnsItsAchievementAtTheTargetAndNotBefore) {
    // Wraps a reporter so that the level-end check follows it at once. Time and distance are
    // otherwise tested at intervals, and a figure that reached its target could go unnoticed here.
    const auto atLevelEnd = [](auto report) {
        return [report](int figure) {
            report(figure);
            stats().checkLevelEndAchievements();
        };
    };
    // Targets of distance are in floors, while the event carries pixels, hence the factor.
    const auto travel =
        atLevelEnd([](int floors) { stats().elevatorPositionChanged({floors * FLOOR_HEIGHT}); });
    const auto win = [](int amount) { stats().addStandardCurrency(amount); };
    const std::pair<int, std::function<void(int)>> cases[]{
        {ACHIEVEMENT_CATEGORY_REACH_DISTANCE_N_RUN, travel},
        {ACHIEVEMENT_CATEGORY_REACH_DISTANCE_N_ALL_TIME, travel},
        {ACHIEVEMENT_CATEGORY_CATCH_N_COINS_RUN, win},
        {ACHIEVEMENT_CATEGORY_CATCH_N_COINS_ALL_TIME, win},
        {ACHIEVEMENT_CATEGORY_STAY_ALIVE_FOR_N_MINUTES,
         atLevelEnd([](int seconds) { stats().addTime(seconds); })},
        {ACHIEVEMENT_CATEGORY_DIE_N_TIMES, fall},
        {ACHIEVEMENT_CATEGORY_KILL_N_ENEMIES, kill},
    };

    boot();
    for (const auto& [category, add] : cases) {
        SCOPED_TRACE(category);
        // Both calls are needed to start from zero: the travel of the first case would otherwise
        // count towards the all-time distance of the second.
        stats().erase();
        stats().reset();
        const Product& achievement = easiest(category);
        // An achievement may belong to one level, so its own level is chosen before anything is
        // reported.
        Game::instance().setChosenLevelId(achievement.customData["levelId"].integer());
        // The figures add up over the two calls: a target of 100 gets 99 and then 1, so it is met
        // exactly and not passed.
        add(achievement.target - 1);
        EXPECT_FALSE(achievement.earned);
        add(1);
        EXPECT_TRUE(achievement.earned);
    }

    stats().erase();
    Game::instance().setChosenLevelId(0);
    travel(100'000);
    EXPECT_FALSE(easiest(ACHIEVEMENT_CATEGORY_REACH_DISTANCE_N_RUN).earned)
        << "it counts on another level only";
}

TEST_F(StatsTest, AStreakAchievementIsEarnedByAsManyKillsInARowAsItsTextsSay) {
    // The texts depend on the device's language, so each language needs its own boot, and the
    // products are looked up after it.
    for (const char* language : {"en", "es", "pt"}) {
        setup.device.languages = {language};
        boot();
        for (const Product* achievement : members(ACHIEVEMENT_CATEGORY_KILL_ENEMIES_IN_TIME)) {
            const std::string& goal = achievement->view->descriptionText;
            SCOPED_TRACE(std::string(language) + ": " + goal);
            // The number is taken from the text and not from the target, so a translation that
            // names another number fails below.
            const int asked = firstNumber(goal);
            EXPECT_EQ(firstNumber(achievement->view->actionedText), asked) << "its two texts name one number";
            // A longer streak from the step before may already have earned this achievement, so
            // its mark has to go first.
            stats().erase();

            killInARow(asked - 1);
            EXPECT_FALSE(achievement->earned) << "one kill short of what the text asks earns nothing";
            killInARow(asked);
            EXPECT_TRUE(achievement->earned) << "a player who does what the text says earns it";
        }
    }
}

TEST_F(StatsTest, TheCareerCountsEveryRunAndFallAndEachLevelKeepsItsBestRun) {
    boot();
    Game::instance().setChosenLevelId(1);
    struct Played {
        double floors;
        double seconds;
        int coins;
        int falls; // More than one when a rez kit has revived the party.
    };
    // The second run is worse in each figure. The sums become 120 seconds and 50 coins, while the
    // best stay at 20 floors, 90 seconds and 40 coins.
    for (const Played& run : {Played{20, 90, 40, 2}, Played{5, 30, 10, 1}}) {
        // Without the reset the second run would go on from the first one's 40 coins, and the best
        // sum would become 50.
        stats().reset();
        stats().runStarted();
        stats().setRunDistance(run.floors * FLOOR_HEIGHT);
        stats().addTime(run.seconds);
        stats().addStandardCurrency(run.coins);
        // The falls come last because a fall is what records the best distance, so the run's
        // figures must be in place by then.
        fall(run.falls);
    }

    const LevelStats& level = stats().levelStats(1);
    EXPECT_EQ(std::tuple(level.ACC_runs, level.ACC_deaths, level.ACC_time, level.ACC_standardCurrency),
              std::tuple(2, 3, 120.0, 50))
        << "the level sums every run";
    EXPECT_EQ(std::tuple(level.MAX_distance, level.MAX_time, level.MAX_standardCurrency),
              std::tuple(20.0 * FLOOR_HEIGHT, 90.0, 40))
        << "a shorter run leaves the level's best figures";
    EXPECT_EQ(std::tuple(stats().totalRuns(), stats().career().deaths, stats().sessionRuns()),
              std::tuple(2, 3, 2));
    EXPECT_EQ(stats().levelStats(0).ACC_runs, 0) << "only the chosen level counts a run";

    stats().erase();
    EXPECT_EQ(std::tuple(stats().totalRuns(), stats().career().deaths, stats().levelStats(1).MAX_time),
              std::tuple(0, 0, 0.0));
    EXPECT_EQ(stats().sessionRuns(), 2) << "a game reset leaves the runs of this launch";
    // The erased total starts again at 1, while the runs of this launch go on from 2 to 3.
    stats().runStarted();
    EXPECT_EQ(std::tuple(stats().totalRuns(), stats().sessionRuns()), std::tuple(1, 3));
}

TEST_F(StatsTest, TimeAndDistanceAreTestedNoMoreOftenThanEveryTwoSecondsOfTheGameClock) {
    boot();
    const Product& longRun = easiest(ACHIEVEMENT_CATEGORY_STAY_ALIVE_FOR_N_MINUTES);
    const Product& farTravel = easiest(ACHIEVEMENT_CATEGORY_REACH_DISTANCE_N_ALL_TIME);
    Game::instance().setChosenLevelId(longRun.customData["levelId"].integer());
    const auto report = [](double seconds, double floors) {
        stats().addTime(seconds);
        stats().elevatorPositionChanged({floors * FLOOR_HEIGHT});
    };
    // More than two seconds pass, so the next report is due for a test and the interval counts
    // from there.
    player->run(2.5);
    stats().reset();

    // One short of both targets, so the test that falls due now earns nothing.
    report(longRun.target - 1, farTravel.target - 1);
    player->run(1);
    // Both targets are reached here, but only one second has passed since the last test.
    report(1, 1);
    EXPECT_FALSE(longRun.earned || farTravel.earned) << "a second after the last test is too soon";
    player->run(1.5);
    // Adds nothing to either figure: what changes the outcome is the 2.5 seconds that have passed
    // since the last test.
    report(0, 0);
    EXPECT_TRUE(longRun.earned && farTravel.earned) << "two seconds after the last test, both are tested";
}

TEST_F(StatsTest, ABossAchievementLooksAtEveryHero) {
    boot();
    const Product& unscathed = *members(ACHIEVEMENT_CATEGORY_KILL_BOSS_WITH_HEALTH).back();
    const Product& closeCall = *members(ACHIEVEMENT_CATEGORY_KILL_BOSS_WITH_HEALTH).front();
    AchievementRules rules(stats());

    // The arguments are the lowest and the highest health among the heroes, as fractions of 1. One
    // hero near death spoils the first achievement, and one in full health spoils the second.
    rules.bossKilled(0.01, 1);
    EXPECT_FALSE(unscathed.earned || closeCall.earned);
    // Targets are percentages, so they are divided by 100. The lowest health just meets the target
    // here.
    rules.bossKilled(unscathed.target / 100.0, 1);
    EXPECT_TRUE(unscathed.earned && !closeCall.earned);
    // Now the highest health is down at the target, so no hero is above it.
    rules.bossKilled(0.01, closeCall.target / 100.0);
    EXPECT_TRUE(closeCall.earned);
}

TEST_F(StatsTest, LevelsPayAgainUntilAllAreEarnedAndTheGameRestartsAndTheirCollectionPaysOnce) {
    boot();
    const Product& first = easiest(ACHIEVEMENT_CATEGORY_COMPLETE_LEVEL);
    const Product& collection = easiest(ACHIEVEMENT_CATEGORY_COMPLETE_ACHIEVEMENTS);
    for (const Product* level : members(ACHIEVEMENT_CATEGORY_COMPLETE_LEVEL)) {
        // Checked before each level is completed, so the collection may be earned by the last one
        // and not sooner.
        EXPECT_FALSE(collection.earned);
        complete(level->target);
    }
    EXPECT_TRUE(collection.earned);

    // Taken after the collection has paid. Completing the first level again may add that level's
    // reward and nothing more.
    const int expected = coins() + reward(first);
    complete(first.target);
    EXPECT_EQ(coins(), expected);

    // With all levels earned, the restart ends the repeated payment: the next completion leaves
    // the coins as they were.
    player->restart();
    complete(0);
    EXPECT_EQ(coins(), expected);
    // The achievement is looked up again after the restart, not read through `first`, which was
    // bound before it.
    EXPECT_EQ(easiest(ACHIEVEMENT_CATEGORY_COMPLETE_LEVEL).view->specialText, "New");
    stats().reset();
    EXPECT_EQ(easiest(ACHIEVEMENT_CATEGORY_COMPLETE_LEVEL).view->specialText, "");
}

TEST_F(StatsTest, TheCountOfUnseenAchievementsIsSavedAndAResetClearsIt) {
    boot();
    const int levelId = easiest(ACHIEVEMENT_CATEGORY_COMPLETE_LEVEL).target;
    complete(levelId);
    complete(levelId);
    EXPECT_EQ(stats().unseenAchievements(), 2) << "every earning counts, also one earned again";
    player->restart();
    EXPECT_EQ(stats().unseenAchievements(), 2) << "the count is saved";
    stats().erase();
    EXPECT_EQ(stats().unseenAchievements(), 0);
}

TEST_F(StatsTest, ARefundedUpgradeTakesItsAchievementAndRewardBack) {
    boot();
    const Product& achievement = easiest(ACHIEVEMENT_CATEGORY_PURCHASE_N_POWER_UP_UPGRADES);
    // Buys upgrades with consecutive ids until the target is met. The coins then equal the reward
    // alone, so activating a product this way costs nothing.
    for (int count = 0; count < achievement.target; ++count) {
        store().activateProduct(product(FIRST_UPGRADE + count));
    }
    EXPECT_EQ(coins(), reward(achievement));

    // One upgrade fewer than the target takes back the achievement, its coins and its unseen mark
    // together.
    store().deactivateProduct(product(FIRST_UPGRADE));
    EXPECT_EQ(std::tuple(achievement.earned, coins(), stats().unseenAchievements()), std::tuple(false, 0, 0));

    store().activateProduct(product(FIRST_UPGRADE));
    // This makes one more than the target, so the refund that follows comes down to the target
    // exactly.
    store().activateProduct(product(FIRST_UPGRADE + achievement.target));
    store().deactivateProduct(product(FIRST_UPGRADE));
    EXPECT_TRUE(achievement.earned) << "as many upgrades as the target keep it";
}

TEST_F(StatsTest, RunsWonAndLostAreCountedPaidAnnouncedAndSaved) {
    setup.save = tools::player::veteranSave({10, 11, 9});
    tools::player::Bot bot(boot());
    const Product& office = easiest(ACHIEVEMENT_CATEGORY_COMPLETE_LEVEL);

    bot.startRun(0);
    bot.playUntil("the achievement's message",
                  [&] { return testing::Value(player->texts(), Contains(office.title())); });
    // An assertion that stops the test, since the sums below make sense only for a run that was
    // won.
    ASSERT_TRUE(bot.playToEnd());
    int rewards = 0;
    // Counts one reward for each earned achievement, so a reward paid twice or left out would
    // upset the balance below.
    for (const Product& achievement : stats().achievements().products()) {
        rewards += achievement.earned ? reward(achievement) : 0;
    }
    EXPECT_GT(stats().runStandardCurrency(), 0);
    EXPECT_EQ(coins(), stats().runStandardCurrency() + rewards);
    EXPECT_TRUE(easiest(ACHIEVEMENT_CATEGORY_KILL_BOSS_WITH_HEALTH).earned);
    EXPECT_EQ(stats().levelStats(0).MAX_distance, 0) << "nobody has fallen";

    player->restart();
    Game::instance().chosenCharacterIds() =
        Game::START_LINEUP; // The veterans heal faster than they are hurt.
    // The bot no longer acts, so the starting heroes are left to lose the run.
    bot.change({.style = tools::player::BotSettings::Style::IDLE});
    bot.startRun(0);
    ASSERT_FALSE(bot.playToEnd());
    // Read before the restart, because the run's distance has to be compared with the best one
    // read back from the save.
    const double fallenAt = stats().runDistance();

    player->restart();
    const LevelStats& level = stats().levelStats(0);
    EXPECT_GT(fallenAt, 0);
    // Two runs, one of them won, give one death. The count of this launch is back at 0, which
    // shows that it is not saved.
    EXPECT_EQ(std::tuple(level.ACC_runs, level.ACC_deaths, level.MAX_distance, stats().sessionRuns()),
              std::tuple(2, 1, fallenAt, 0));
    EXPECT_GT(stats().career().enemyKills, 0);
}

TEST_F(StatsTest, TheReportSumsTheLevelsAndTheBrowserListsNone) {
    // The distances add up to 2000.5 floors and are shown as 2,000. The time of 61.9 seconds
    // becomes 01:01, so it is cut and not rounded.
    setup.save = {{"stats",
                   {{"levelStats",
                     {{{"ACC_distance", 10.5 * FLOOR_HEIGHT}, {"MAX_time", 61.9}},
                      {{"ACC_distance", 1990 * FLOOR_HEIGHT}, {"MAX_time", 5}}}}}}};
    const auto report = [] {
        std::vector<std::string> lines;
        for (const StatsLine& line : reportStats(stats().career(), stats().achievements())) {
            lines.push_back(line.label + "=" + line.value);
        }
        return lines;
    };

    boot();
    // The matcher ignores the order and allows further lines. The longest run appears twice
    // because each level has its own.
    EXPECT_THAT(report(),
                testing::IsSupersetOf({"Total floors=2,000", "Longest run=01:01", "Heroes hired=3 / 12",
                                       "Levels cleared=0 / 5", "The Wards=", "Longest run=00:05"}));

    // The build is read at the boot, so the game has to be booted again to become the browser's.
    setup.build = Build::BROWSER;
    boot();
    EXPECT_THAT(report().back(), testing::StartsWith("Achievements=0 / "));
    EXPECT_THAT(report(), Not(Contains(testing::StartsWith("Levels"))));
}

} // namespace
} // namespace app
