/*
 * Checks how the iOS and Android leaderboard adaptors answer a sign-in or a score, and what they
 * pass to the service behind them. Each test calls start, which boots the game for a build and
 * subscribes to the adaptor's result events, and then calls the adaptor directly. The events
 * collect as short names in one list, which answered empties as it reads. Reading it straight
 * after a call therefore shows what came before the call returned, while answeredLater shows what
 * came once the game had run on.
 */
#include "app/services/ServicesTest.h"
#include "framework/construct/stats/GameCenterExt.h"
#include "framework/construct/stats/ScoreloopExt.h"
#include "support/RecordingContext.h"

namespace app {
namespace {

using namespace framework;
using testing::ElementsAre;
using testing::IsEmpty;

/// Runs a leaderboard adaptor of its own in a game of the platform that it serves, and notes its answers.
class LeaderboardAdaptorTest : public ServicesTest {
protected:
    // The fraction tells cutting from rounding, since 120.9 has to arrive as 120 and not 121. Mode
    // and level differ, so swapping them on the way to the service would show.
    static inline const ScoreSubmission SCORE{.value = 120.9, .category = "distance", .mode = 1, .level = 3};

    template <typename Adaptor>
    void start(Build build) {
        setup.build = build;
        boot().run(0.2);
        adaptor = std::make_unique<Adaptor>();
        for (const auto* event :
             {&EVENT_SCORES_USER_AUTHENTICATION_SUCCESS, &EVENT_SCORES_USER_AUTHENTICATION_FAILURE,
              &EVENT_SCORES_SCORE_REPORT_SUCCESS, &EVENT_SCORES_SCORE_REPORT_FAILURE}) {
            subscriptions.add(*adaptor, *event, [this, event] {
                // std::size counts the literal's closing null, so 13 characters go: the 12 of
                // EVENT_SCORES and the underscore after it. What is left reads like
                // SCORE_REPORT_SUCCESS.
                answers.emplace_back(event->name.substr(std::size("EVENT_SCORES")));
            });
        }
    }

    /// The answers given so far, and forgets them.
    std::vector<std::string> answered() { return std::exchange(answers, {}); }

    /// The answers given until things have settled.
    std::vector<std::string> answeredLater() {
        player->run(0.5);
        return answered();
    }

    // Reading the answers here also empties the list, so the test goes on with nothing left over
    // from the sign-in. A failed ASSERT leaves only this helper, and the calling test carries on.
    void signIn() {
        adaptor->authenticateUser();
        answer(YES);
        ASSERT_THAT(answered(), ElementsAre("USER_AUTHENTICATION_SUCCESS"));
    }

    std::unique_ptr<ScoresExt> adaptor;
    platform::Subscriptions subscriptions;

private:
    std::vector<std::string> answers;
};

TEST_F(LeaderboardAdaptorTest, OnIosAPlayerWhoIsSignedInAlreadyIsAnsweredBeforeTheCallReturns) {
    start<GameCenterExt>(Build::IOS);
    adaptor->authenticateUser();
    EXPECT_THAT(answered(), IsEmpty()) << "a new player is asked first";
    answer(NO);
    EXPECT_THAT(answered(), ElementsAre("USER_AUTHENTICATION_FAILURE"))
        << "a player who declines is not signed in";

    adaptor->authenticateUser();
    answer(YES);
    EXPECT_THAT(answered(), ElementsAre("USER_AUTHENTICATION_SUCCESS"));

    adaptor->authenticateUser();
    EXPECT_THAT(answered(), ElementsAre("USER_AUTHENTICATION_SUCCESS"))
        << "a signed-in player is answered at once";
    EXPECT_THAT(answeredLater(), IsEmpty()) << "and only once";
    EXPECT_EQ(sheetText(), "") << "without being asked again";
}

TEST_F(LeaderboardAdaptorTest, OnIosAScoreGoesToItsCategoryAndIsAnsweredByTheReport) {
    start<GameCenterExt>(Build::IOS);
    signIn();
    // Drops the traces of booting and signing in, so that the report is the one service call left
    // to compare.
    journal().traces.clear();
    adaptor->submitScore(SCORE.value, SCORE);
    EXPECT_THAT(answered(), IsEmpty()) << "iOS waits for the report";
    EXPECT_THAT(answeredLater(), ElementsAre("SCORE_REPORT_SUCCESS"));
    EXPECT_THAT(serviceCalls(), ElementsAre("[game-center] reportScore 120.9 distance"));
    EXPECT_THAT(standIns().gameCenter().scores(), ElementsAre(120));

    standIns().gameCenter().setConduct(Conduct::FAIL);
    adaptor->submitScore(SCORE.value, SCORE);
    EXPECT_THAT(answeredLater(), ElementsAre("SCORE_REPORT_FAILURE"))
        << "a failed report is answered as such";
}

TEST_F(LeaderboardAdaptorTest, OnIosARequestThatCannotBeMadeIsAnsweredWithAFailure) {
    for (const Conduct conduct : {Conduct::REFUSE, Conduct::UNSUPPORTED}) {
        start<GameCenterExt>(Build::IOS);
        // Set after start has booted the game and before the adaptor's first request, so both
        // requests below meet it.
        standIns().gameCenter().setConduct(conduct);
        adaptor->authenticateUser();
        EXPECT_THAT(answered(), ElementsAre("USER_AUTHENTICATION_FAILURE"))
            << "an authentication that cannot be asked for fails at once";
        adaptor->submitScore(SCORE.value, SCORE);
        EXPECT_THAT(answered(), ElementsAre("SCORE_REPORT_FAILURE"))
            << "a report that cannot be made fails at once";
        adaptor->showLeaderboards("distance");
        EXPECT_THAT(answeredLater(), IsEmpty())
            << "nothing answers later, and a board that cannot be shown is let be";
        EXPECT_EQ(sheetText(), "");
        EXPECT_THAT(journal().errors, IsEmpty());
    }
}

TEST_F(LeaderboardAdaptorTest, OnAndroidAScoreIsAnsweredAsHandedOverBeforeTheCallReturnsWhateverTheService) {
    for (const Conduct conduct : {Conduct::NORMAL, Conduct::FAIL, Conduct::SILENT}) {
        start<ScoreloopExt>(Build::GOOGLE_PLAY);
        standIns().scoreService().setConduct(conduct);
        adaptor->submitScore(SCORE.value, SCORE);
        EXPECT_THAT(answered(), ElementsAre("SCORE_REPORT_SUCCESS"))
            << "the score is answered as handed over at once";
        EXPECT_THAT(answeredLater(), IsEmpty()) << "and the service's own report changes nothing";
    }
}

TEST_F(LeaderboardAdaptorTest, OnAndroidTheScoreIsSentAsAWholeNumberThenItsLevelThenItsMode) {
    tests::RecordingContext scoreSide;
    setup.prepare = [&scoreSide](platform::HeadlessHost& host) {
        host.standIns().replaceNativeContext("com.tarnwick.ane.scoreloop", scoreSide);
    };
    start<ScoreloopExt>(Build::GOOGLE_PLAY);
    // Booting has already made calls on this context, such as its initialize, and they would come
    // first in the list.
    scoreSide.calls.clear();
    adaptor->submitScore(SCORE.value, SCORE);
    adaptor->showLeaderboards("any");
    // 120.9 goes out as 120, followed by level 3 and mode 1. The category given to
    // showLeaderboards is not passed on, so the argument list is empty.
    EXPECT_THAT(scoreSide.calls, ElementsAre("submitScore[120,3,1]", "openLeaderboards[]"));
}

} // namespace
} // namespace app
