/*
 * Checks what the game tells its outside services: which ones each build starts, what analytics
 * receives, what happens when the player quits with Back, and when the rating prompt appears.
 * Tests launch or boot a build, act on the game's managers or press keys, then compare the
 * recorded service calls, the analytics file, the open sheet or the stored save. Several tests go
 * through more than one build, setting `setup.build` before each start.
 */
#include "app/extensions/ExtensionsManager.h"
#include "app/gameplay/GameplayManager.h"
#include "app/services/ServicesTest.h"
#include "app/stats/GameStatsManager.h"
#include "framework/BuildConfig.h"
#include "framework/GameBase.h"
#include "framework/states/StateManager.h"
#include "player/Bot.h"

namespace app {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class HubTest : public ServicesTest {
protected:
    // Throws if nothing has been logged yet, since `at` needs the file to exist.
    const std::string& analyticsFile() { return player->host().stores().texts.at("analytics.jsonl"); }
};

TEST_F(HubTest, EachBuildStartsItsOwnServicesOnceAndInOrder) {
    // Both Android stores expect the same calls in the same order; only the store name given to
    // the reward video differs.
    const auto android = [](const std::string& store) {
        return std::vector<std::string>{"[analytics] Android key set",
                                        "[analytics] session started",
                                        "[interstitials] started",
                                        "[full-screen-ads] started",
                                        "[social] initFacebook",
                                        "[leaderboard] initialize",
                                        "[reward-video] initialize version:1.0,store:" + store,
                                        "[offer-wall] connected",
                                        "[analytics] session started",
                                        "[reward-video] resume"};
    };
    const std::pair<Build, std::vector<std::string>> builds[] = {
        {Build::GOOGLE_PLAY, android("google")},
        {Build::AMAZON, android("amazon")},
        {Build::IOS,
         {"[analytics] iOS key set", "[analytics] session started", "[interstitials] started",
          "[full-screen-ads] started", "[social] initFacebook", "[game-center] initialize",
          "[reward-video] initialize 1.0", "[analytics] session started", "[reward-video] resume"}},
        {Build::BROWSER, {"[analytics] session started", "[analytics] session started"}},
    };
    for (const auto& [build, calls] : builds) {
        setup.build = build;
        launch();
        // Called directly on top of the launch. The whole list is compared, so a service started
        // once too often, or out of turn, fails the test.
        ExtensionsManager::instance().initializeExtensions();
        EXPECT_EQ(serviceCalls(), calls);
    }
}

TEST_F(HubTest, AnalyticsParametersArriveAsText) {
    launch();
    ExtensionsManager::instance().flurryLogEvent("TEST", {{"level", 3}, {"name", "Añil"}, {"time", 30.0}});
    // The whole file is parsed as one JSON value, so this works only while it holds a single
    // event; a second line would make the parser throw.
    const auto event = nlohmann::json::parse(analyticsFile());
    EXPECT_EQ(event["parameters"], (nlohmann::json{{"level", "3"}, {"name", "Añil"}, {"time", "30"}}));
}

TEST_F(HubTest, TheStartARestoreAnAchievementAndAResetAreReported) {
    setup.build = Build::IOS;
    boot().run(0.2);
    BillingManager::instance().restorePurchases();
    player->run(0.2);
    EXPECT_THAT(player->analytics(), ElementsAre("GAME_INIT", "IN_APPS_RESTORE_REQUEST", "IN_APPS_RESTORED"));

    // Enough coins to earn at least one achievement. Which one is left open, so the pattern
    // accepts any numeric id.
    GameStatsManager::instance().addStandardCurrency(1000000);
    EXPECT_THAT(analyticsFile(),
                testing::ContainsRegex(R"("ACHIEVEMENT_EARNED","parameters":\{"id":"[0-9]+"\})"));

    framework::GameBase::states().pushState(GAME_STATE_RESET_GAME_CONFIRMATION);
    player->tapInto("button2", GAME_STATE_MAIN_MENU);
    EXPECT_EQ(player->analytics().back(), "GAME_RESET");
}

TEST_F(HubTest, TheEndOfARunIsReportedOnceWithItsFiguresRoundedUp) {
    setup.save = tools::player::veteranSave();
    tools::player::Bot bot(boot(), {.style = tools::player::BotSettings::Style::IDLE});
    bot.startRun(1);
    GameStatsManager& stats = GameStatsManager::instance();
    // The distance loses its fraction and the other two figures go up: 10.9 floors are reported as
    // 10, 251 coins as 500 and 31 seconds as 60. The bot idles, so that its own play hardly
    // disturbs these figures.
    stats.setRunDistance(10.9 * FLOOR_HEIGHT);
    stats.addStandardCurrency(251);
    stats.addTime(31);
    GameplayManager::instance().dispatch(EVENT_LEVEL_ENDED, LEVEL_END_REASON_DIED);
    player->waitForState(GAME_STATE_LEVEL_END);

    EXPECT_EQ(timesLogged("PLAY_RUN_END"), 1);
    EXPECT_THAT(analyticsFile(),
                testing::HasSubstr(R"("PLAY_RUN_END","parameters":)"
                                   R"({"distance":"10","level":"1","standardCurrency":"500","time":"60"})"));
}

TEST_F(HubTest, BackAtTheMainMenuAsksAndQuitsWithTheProgressSaved) {
    boot();
    BillingManager::instance().addCredits(STANDARD_GAME_CURRENCY, 77);
    // The key is pressed twice in quick succession. One answer must then leave no sheet open,
    // which shows that the second press did not queue another question.
    player->host().pressKey(platform::KEY_BACK);
    player->pressBack();
    answer(NO);
    EXPECT_EQ(sheetText(), "") << "two quick presses ask once";

    player->pressBack();
    EXPECT_THAT(sheetText(), testing::HasSubstr("Local stand-in")) << "the local alert says that it is local";
    // Back on an open question closes it without quitting, so there is no exit status yet.
    player->pressBack();
    EXPECT_EQ(sheetText(), "");
    EXPECT_FALSE(player->host().exitStatus());

    // Reads and drops the calls made so far, so that the list below holds only those made while
    // quitting.
    serviceCalls();
    player->pressBack();
    answer(YES);
    EXPECT_EQ(player->host().exitStatus(), 0);
    EXPECT_EQ(player->storedSave()["billing"]["standardCurrencyCredits"], 77);
    EXPECT_THAT(serviceCalls(),
                ElementsAre("[analytics] session stopped", "[reward-video] pause", "[test-store] stopService",
                            "[social] dispose", "[leaderboard] finalize", "[reward-video] finalize"));
}

TEST_F(HubTest, OnlyAndroidWithAlertsAsksToQuit) {
    boot();
    standIns().alert().setConduct(Conduct::UNSUPPORTED);
    player->pressBack();
    EXPECT_EQ(sheetText(), "");

    setup.build = Build::IOS;
    boot().pressBack();
    EXPECT_EQ(sheetText(), "");
}

class RatingTest : public ServicesTest {
protected:
    // The first three are the positions of the prompt's buttons. NOT_ASKED can share the value 0
    // with RATE_NOW because it is only compared with a number of activations, which starts at 1.
    static constexpr int RATE_NOW = 0;
    static constexpr int LATER = 1;
    static constexpr int NEVER = 2;
    static constexpr int NOT_ASKED = 0;
    static constexpr double DAY_SECONDS = 24 * 60 * 60;

    // Sends the game away and back up to ten times and returns the number of the activation that
    // brought up a sheet. The sheet stays open for the caller to answer; if it is left there, the
    // next call returns 1 at once.
    int activationsUntilAsked() {
        for (int activations = 1; activations <= 10; ++activations) {
            player->interrupt();
            if (!sheetText().empty()) {
                return activations;
            }
        }
        return NOT_ASKED;
    }
};

TEST_F(RatingTest, TheFourthLaunchAsksAndARatingOrARefusalIsFinal) {
    for (const Build build : {Build::GOOGLE_PLAY, Build::AMAZON}) {
        for (const int button : {RATE_NOW, NEVER}) {
            setup.build = build;
            boot();
            EXPECT_EQ(activationsUntilAsked(), 4);
            player->interrupt();
            answer(button);
            EXPECT_EQ(sheetText(), "") << "an activation under the prompt does not ask again";
            EXPECT_EQ(journal().openedUrls.size(), button == RATE_NOW ? 1U : 0U);

            // The restart shows that the decision outlives the session. Only the Amazon build
            // records it under "rateNever", and it does so for a rating as well as for a refusal.
            player->restart();
            EXPECT_EQ(player->storedSave()["rate"]["rateNever"], build == Build::AMAZON);
            EXPECT_EQ(activationsUntilAsked(), NOT_ASKED);
        }
    }
}

TEST_F(RatingTest, LaterWaitsADayOrOnAmazonCountsAfresh) {
    setup.save["rate"]["rateNever"] = true; // Only Amazon's alert heeds it.
    boot();
    activationsUntilAsked();
    answer(LATER);
    EXPECT_EQ(activationsUntilAsked(), NOT_ASKED);
    // Ten activations on the same day brought no prompt; once a day has passed, the very first one
    // does.
    player->host().step(DAY_SECONDS);
    EXPECT_EQ(activationsUntilAsked(), 1);

    // Replaces the whole setup, so the "rateNever" set above is gone. Amazon's alert would heed it
    // and never ask.
    setup = {.build = Build::AMAZON};
    boot();
    activationsUntilAsked();
    answer(LATER);
    EXPECT_EQ(activationsUntilAsked(), 4);

    setup.build = Build::BROWSER;
    boot();
    EXPECT_EQ(activationsUntilAsked(), NOT_ASKED);
    EXPECT_THAT(journal().errors, IsEmpty());
}

TEST_F(RatingTest, TheComponentHasNoAppIdOnAndroidAndItsOwnPromptWhereverTheStoreIsNotAmazons) {
    struct Case {
        Build build;
        bool android;
        std::string title;
        std::string message;
    };
    const Case cases[] = {
        {Build::GOOGLE_PLAY, true, "Enjoying Graveshaft?",
         "A rating takes a moment and keeps the elevator running."},
        {Build::IOS, false, "Enjoying Graveshaft?",
         "A rating takes a moment and keeps the elevator running."},
        {Build::AMAZON, true, "", "Enjoying Graveshaft?"},
    };
    for (const Case& test : cases) {
        setup.build = test.build;
        boot();
        const platform::RatingPrompt::Settings& settings = standIns().rating().settings();
        // Without an app id in the build, the empty id expected on Android would prove nothing.
        ASSERT_FALSE(framework::build().appId.empty());
        EXPECT_EQ(settings.appId, test.android ? "" : framework::build().appId)
            << "the component is given an app id everywhere but on Android";
        const auto& texts = settings.texts;
        EXPECT_THAT((std::vector{texts.title, texts.message, texts.rateNow, texts.later, texts.never}),
                    ElementsAre("Enjoying Graveshaft?",
                                "A rating takes a moment and keeps the elevator running.", "Rate it", "Later",
                                "No, thanks"))
            << "the five texts are given in their order";

        // This has to stop the test on failure, because the line below dereferences the current
        // sheet, which is null when none is open.
        ASSERT_EQ(activationsUntilAsked(), 4);
        const platform::Sheet& sheet = *player->host().sheets().current();
        EXPECT_EQ(sheet.title, test.title) << "Amazon's alert has no title; the component's prompt has";
        EXPECT_THAT(sheet.text, testing::StartsWith(test.message));
        EXPECT_THAT(sheet.buttons, ElementsAre("Rate it", "Later", "No, thanks"));
    }
}

} // namespace
} // namespace app
