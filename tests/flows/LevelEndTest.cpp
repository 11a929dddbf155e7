/*
 * Brings runs to different ends and checks what each one pays, unlocks and reports: a victory, a
 * defeat during another state change, a run that is abandoned and a party that is revived. The
 * fixture's save turns the tutorial off. Tests that compare coins begin with
 * startRunWithoutRewards, so that the balance can be held against the earnings of the run alone.
 */
#include "app/billing/BillingManager.h"
#include "app/stats/GameStatsManager.h"
#include "app/store/StoreManager.h"
#include "platform/services/local/LocalAnalytics.h"
#include "support/RunTest.h"

namespace app {
namespace {

class LevelEnding : public RunTest {
protected:
    LevelEnding() { setup.save = {{"tutorial", {{"enabled", false}}}}; }

    static GameStatsManager& stats() { return GameStatsManager::instance(); }
    static int coins() { return BillingManager::instance().standardCurrencyCredits(); }

    /// With the achievements out of the way, the coins of the run are all that is credited.
    void startRunWithoutRewards(BotSettings settings = {}) {
        boot();
        // The game's own save is taken, edited and read back, so the entries have the shape that
        // readSave expects. This needs a booted game and has to be done before the run starts.
        nlohmann::json save;
        stats().writeSave(save);
        for (nlohmann::json& achievement : save["stats"]["achievements"]) {
            achievement["earned"] = true;
        }
        stats().readSave(save);
        startRun(0, settings);
    }

    nlohmann::json lastAnalyticsRecord() const {
        std::istringstream lines(
            player->host().stores().texts.at(std::string(platform::LocalAnalytics::FILE_NAME)));
        std::string last;
        // The log has one JSON object on each line, and the last one read is the newest. Without a
        // log, at throws above.
        for (std::string line; std::getline(lines, line);) {
            last = line;
        }
        return nlohmann::json::parse(last);
    }
};

TEST_F(LevelEnding, AVictoryPaysUnlocksTheNextLevelsAndChoosesTheFirstOfThem) {
    startRunWithoutRewards();
    ASSERT_TRUE(bot->playToEnd());
    // Read before the restart, to be compared with the balance that is loaded after it.
    const int won = stats().runStandardCurrency();
    EXPECT_GT(won, 250);
    EXPECT_EQ(stats().levelStats(1).MAX_time, 0) << "nothing of this run counts for the next level";

    const nlohmann::json report = lastAnalyticsRecord()["parameters"];
    // The run started with index 0 is reported as level "1", and numbers arrive as texts.
    EXPECT_EQ(report["level"], "1");
    EXPECT_EQ(report["standardCurrency"], "500");

    player->restart();
    EXPECT_EQ(coins(), won);
    EXPECT_EQ(Game::instance().chosenLevelId(), 1);
    for (const auto& level : levels().levels()) {
        // Levels 0, 1 and 2 are owned after the victory and later ones are not; of the new ones, 1
        // is chosen.
        EXPECT_EQ(level->product()->owned, level->id() <= 2) << level->id();
    }
}

TEST_F(LevelEnding, AnEndInTheFrameOfAnotherStateChangeStillShowsTheResultsAndPaysOnce) {
    startRunWithoutRewards(WATCHING);
    gameplay().setCoinDoublerValue(2);
    Character& enemy = playUntilLanded(BEHAVIOR_TYPE_ENEMY_NORMAL);
    gameplay().attackEnemy(enemy, enemy.health());
    // The doubler of 2 applies before the fraction is cut off, so an enemy worth 2.25 would pay 4.
    const int worth = static_cast<int>(2 * enemy.standardCurrency());
    playUntilAHeroFalls();

    Game::states().pushState(GAME_STATE_TUTORIAL_BOSS);
    // Makes sure that the dismissals below really fall into a running transition.
    ASSERT_TRUE(Game::states().transitioning());
    gameplay().onRezkitUseDismissed();
    // The second dismissal must not pay again, or the balance would be twice the worth.
    gameplay().onRezkitUseDismissed();
    player->waitForState(GAME_STATE_LEVEL_END);
    player->run(10);
    EXPECT_EQ(coins(), worth);

    player->pressBack();
    player->waitForState(GAME_STATE_MAIN_MENU);
    EXPECT_FALSE(levels().level(1)->product()->owned);
}

TEST_F(LevelEnding, AnAbandonedRunPaysNothing) {
    startRunWithoutRewards();
    // Waits until the run has earned something; otherwise a balance of 0 would prove nothing.
    bot->playUntil("a kill", [] { return stats().runStandardCurrency() > 0; });
    Game::states().setState(GAME_STATE_MAIN_MENU);
    player->waitForState(GAME_STATE_MAIN_MENU);
    EXPECT_EQ(coins(), 0);
}

TEST_F(LevelEnding, TravelWhileThePartyIsDownCountsOnlyOnceItIsRevived) {
    startRun(0, WATCHING);
    playUntilAHeroFalls();
    const double atTheFall = stats().runDistance();
    bot->play(4);
    // The distance must stand still exactly while the party is down.
    EXPECT_EQ(stats().runDistance(), atTheFall);
    player->tap("rezkitUseButton");
    bot->playUntil(
        "the next report", [&] { return stats().runDistance() > atTheFall; }, 5);
    // The wait ends with the first report after the revival. That one step has to add more than 4
    // * 200 = 800, so it includes the travel from the time the party was down.
    EXPECT_GT(stats().runDistance(), atTheFall + 4 * 200);
}

} // namespace
} // namespace app
