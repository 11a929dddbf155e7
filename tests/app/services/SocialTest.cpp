#include "app/services/ServicesTest.h"
#include "app/social/SocialManager.h"
#include "app/stats/GameStatsManager.h"
#include "framework/BuildConfig.h"
#include "framework/GameBase.h"
#include "framework/states/StateManager.h"

namespace app {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class SocialTest : public ServicesTest {
protected:
    // The two rewards differ, so a coin count of 250 or 200 also tells which kind of item has
    // paid.
    static constexpr int LIKE_REWARD = 250;
    static constexpr int REWARD = 200;

    void openSocialTab() {
        boot();
        openMore(SOCIAL_TAB);
    }
};

// The three tries stop one sheet later each time: NO to the login, then YES to the login and NO to
// the post, then YES to the post.
TEST_F(SocialTest, APostPaysOnceAfterLoginAndDialogAndIsKeptUntilAReset) {
    openSocialTab();
    tapRow(*player, POST);
    answer(NO);
    EXPECT_EQ(sheetText(), "");

    tapRow(*player, POST);
    answer(YES);
    EXPECT_THAT(sheetText(), HasSubstr(framework::build().storeAppUrl));
    answer(NO);
    EXPECT_EQ(coins(), 0);

    // The login granted in the second try still holds, so this single YES goes to the post itself.
    tapRow(*player, POST);
    answer(YES);
    EXPECT_EQ(coins(), REWARD);
    // Every try is logged, the two declined ones included.
    EXPECT_EQ(timesLogged(FLURRY_EVENT_FACEBOOK_ANNOUNCE), 3);

    // After a restart the ownership can come from the save alone, so a tap that opens no sheet and
    // adds no coins shows that it was stored.
    player->restart();
    openMore(SOCIAL_TAB);
    tapRow(*player, POST);
    EXPECT_EQ(sheetText(), "");
    EXPECT_EQ(coins(), REWARD);
    EXPECT_EQ(player->storedSave()["social"]["products"], R"([{"id": 1, "owned": true}])"_json);

    // Erasing takes effect in the running game: the row opens a sheet again without another
    // restart.
    SocialManager::instance().erase();
    tapRow(*player, POST);
    EXPECT_NE(sheetText(), "");
}

TEST_F(SocialTest, ALikeIsFoundOnComingBackFromThePageAndTheTokenStaysSecret) {
    openSocialTab();
    tapRow(*player, LIKE);
    answer(YES);
    EXPECT_EQ(journal().openedUrls.size(), 1U);

    // The NO pays nothing but leaves the like pending. The later YES and one more return to the
    // game pay for it without a second tap and without opening the page again.
    player->interrupt();
    answer(NO);
    EXPECT_EQ(coins(), 0);
    player->interrupt();
    answer(YES);
    player->interrupt();
    player->run(0.2);
    EXPECT_EQ(coins(), LIKE_REWARD);
    EXPECT_EQ(journal().openedUrls.size(), 1U);
    EXPECT_EQ(timesLogged(FLURRY_EVENT_FACEBOOK_LIKE), 1);

    // The token is searched for inside the traces and inside the stored texts; the wildcard in the
    // pair accepts any storage key.
    const auto holdsToken = HasSubstr(standIns().social().accessToken());
    EXPECT_THAT(journal().traces, Not(Contains(holdsToken)));
    EXPECT_THAT(player->host().stores().texts, Not(Contains(testing::Pair(testing::_, holdsToken))));
}

TEST_F(SocialTest, ComingBackLooksAgainOnlyForALikeAndNeverWhileAnAnswerIsAwaited) {
    const auto looksForTheLike = Contains(HasSubstr("GET me/likes/"));
    openSocialTab();
    tapRow(*player, POST);
    answer(NO);
    // Reading the calls also drops them, so the check below sees just those that the return to the
    // game brings about.
    serviceCalls();
    player->interrupt();
    player->run(0.2);
    EXPECT_THAT(serviceCalls(), Not(looksForTheLike)) << "only a pending like is looked for again";

    tapRow(*player, LIKE);
    ASSERT_NE(sheetText(), "") << "the login waits for its answer";
    serviceCalls();
    player->interrupt();
    player->run(0.2);
    EXPECT_THAT(serviceCalls(), Not(looksForTheLike)) << "no second look while the flow waits for the login";
    answer(YES);
    EXPECT_THAT(serviceCalls(), looksForTheLike);
    EXPECT_EQ(journal().openedUrls.size(), 1U);
}

TEST_F(SocialTest, APageThatIsLikedAlreadyPaysWithoutOpening) {
    openSocialTab();
    // The like exists before the tap, so the look that follows the login finds it and the flow
    // pays at once.
    standIns().social().like("100000000000001");
    tapRow(*player, LIKE);
    answer(YES);
    EXPECT_EQ(coins(), LIKE_REWARD);
    EXPECT_THAT(journal().openedUrls, IsEmpty());
}

TEST_F(SocialTest, ATweetUsesTheSystemsComposerOnlyOnAnIosThatHasOne) {
    // The Google Play case has a system composer available and still expects the tweet sheet,
    // which shows that the build counts as well as the availability.
    const std::tuple<Build, bool, const char*> cases[] = {
        {Build::GOOGLE_PLAY, true, "[social] showTweetSheet"},
        {Build::IOS, true, "[social] showSystemComposer"},
        {Build::IOS, false, "[social] showTweetSheet"}};
    for (const auto& [build, systemTwitter, call] : cases) {
        // The boot inside openSocialTab works from the setup, so the build has to be set before
        // it. Each case starts a game without coins, which is why the reward is not added up.
        setup.build = build;
        openSocialTab();
        standIns().social().setSystemTwitterAvailable(systemTwitter);
        tapRow(*player, TWEET);
        EXPECT_THAT(sheetText(), HasSubstr(framework::build().storeAppUrl));
        answer(YES);
        EXPECT_THAT(serviceCalls(), Contains(call));
        EXPECT_EQ(coins(), REWARD);
        EXPECT_EQ(timesLogged(FLURRY_EVENT_TWITTER_ANNOUNCE), 1);
    }
}

TEST_F(SocialTest, AServiceInTroubleGivesNothingAndBlocksNothing) {
    openSocialTab();
    // SILENT comes last, so the tweet that succeeds further down has to start after a flow that
    // was left without an answer.
    for (const Conduct conduct : {Conduct::UNSUPPORTED, Conduct::REFUSE, Conduct::FAIL, Conduct::SILENT}) {
        standIns().social().setConduct(conduct);
        for (const int item : {LIKE, POST, TWEET}) {
            tapRow(*player, item);
            EXPECT_EQ(sheetText(), "");
        }
    }
    EXPECT_EQ(coins(), 0);
    // Four conducts with one tweet each make four taps, and 4 - 1 unsupported leaves 3.
    EXPECT_EQ(timesLogged(FLURRY_EVENT_TWITTER_ANNOUNCE), 3) << "an unsupported flow is not even logged";

    standIns().social().setConduct(Conduct::NORMAL);
    tapRow(*player, TWEET);
    answer(YES);
    EXPECT_EQ(coins(), REWARD);
}

TEST_F(SocialTest, TheAnswerToAnAbandonedFlowDoesNotPayForItsSuccessor) {
    boot().step();
    SocialManager::instance().twitterTweetRun();
    // This starts the tweet that pays while the run's tweet still waits. The YES then goes to the
    // older flow, which earns nothing, and the NO to the item's own.
    SocialManager::instance().actionTriggered(TWEET);
    answer(YES);
    answer(NO);
    EXPECT_EQ(coins(), 0);
}

TEST_F(SocialTest, TheResultsScreenSharesTheRunInEveryMobileBuildForNothing) {
    for (const Build build : {Build::GOOGLE_PLAY, Build::AMAZON, Build::IOS}) {
        setup.build = build;
        boot();
        // The shared texts below turn this distance into 14 floors.
        GameStatsManager::instance().setRunDistance(10000);
        framework::GameBase::states().pushState(GAME_STATE_LEVEL_END, {{"reason", LEVEL_END_REASON_DIED}});

        player->tap("facebookButton");
        // The first YES is for the login, the second, after the text has been checked, for the
        // post.
        answer(YES);
        EXPECT_THAT(sheetText(), HasSubstr("Floors: 14. Coins: 0. Time in the elevator: 00:00."));
        answer(YES);
        player->tap("twitterButton");
        EXPECT_THAT(sheetText(),
                    testing::AllOf(HasSubstr("Floors: 14."), HasSubstr(framework::build().storeAppUrl)));
        answer(YES);
        player->tap("leaderboardButton");
        answer(YES);

        EXPECT_EQ(coins(), 0);
        player->interrupt();
        EXPECT_EQ(player->storedSave()["social"]["products"], platform::Json::array())
            << "sharing a run makes no item owned";
        EXPECT_THAT(player->analytics(),
                    testing::IsSupersetOf({FLURRY_EVENT_FACEBOOK_PLAY_RUN_RESULT_ANNOUNCE,
                                           FLURRY_EVENT_TWITTER_PLAY_RUN_RESULT_ANNOUNCE,
                                           FLURRY_EVENT_LEADERBOARDS_OPENED}));
    }
}

} // namespace
} // namespace app
