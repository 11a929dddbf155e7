#include "app/economy/EconomyTest.h"
#include "platform/services/local/LocalServices.h"
#include "player/Lists.h"

namespace app {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LeaderboardFlowTest : public EconomyTest, public testing::WithParamInterface<Build> {
protected:
    static constexpr int LEADERBOARDS_TAB = 3;
    static constexpr int LEADERBOARD_ROW = 50;

    void SetUp() override {
        setup.build = GetParam();
        // Just short of 100 floors, so the 99 expected later shows that a score is cut and not
        // rounded.
        setup.save["stats"]["levelStats"] = {{{"MAX_distance", 99.9 * FLOOR_HEIGHT}}};
        boot().tapInto("bottom/leftButton", GAME_STATE_SCORES);
    }

    platform::LocalLeaderboard& board() {
        // Each platform has its own service, and the tests need the one that the running build
        // talks to.
        platform::LocalServices& services = player->host().standIns();
        return GetParam() == Build::IOS ? static_cast<platform::LocalLeaderboard&>(services.gameCenter())
                                        : services.scoreService();
    }

    void answerSignIn(bool yes) {
        player->answerSheet(yes ? 1 : 0);
        player->run(0.5);
    }

    // Runs the level-end check without playing a level, then gives the service time to answer.
    void endLevel() {
        stats().checkLevelEndAchievements();
        player->run(0.5);
    }

    bool boardWasOpened() {
        return testing::Value(player->analytics(), testing::Contains(FLURRY_EVENT_LEADERBOARDS_OPENED));
    }
};

INSTANTIATE_TEST_SUITE_P(, LeaderboardFlowTest, testing::Values(Build::GOOGLE_PLAY, Build::IOS),
                         [](const auto& test) { return test.param == Build::IOS ? "Ios" : "Android"; });

TEST_P(LeaderboardFlowTest, SendsNothingUntilThePlayerSignsInAndThenAtEveryLevelEnd) {
    player->tap("scoresButton");
    answerSignIn(false);
    endLevel();
    EXPECT_THAT(board().scores(), IsEmpty());
    EXPECT_FALSE(boardWasOpened());

    // The refusal is not final: the leaderboard row asks again, and a yes both sends the saved
    // best and opens the board.
    tools::player::selectTab(*player, LEADERBOARDS_TAB);
    tools::player::tapRow(*player, LEADERBOARD_ROW);
    answerSignIn(true);
    EXPECT_THAT(board().scores(), ElementsAre(99));
    EXPECT_TRUE(boardWasOpened());

    stats().career().levels.at(0).MAX_distance = 120 * FLOOR_HEIGHT;
    endLevel();
    EXPECT_THAT(board().scores(), ElementsAre(120, 99));
}

TEST_P(LeaderboardFlowTest, AServiceInTroubleShowsNothingAndDoesNotStopALaterTry) {
    using platform::Conduct;
    // The troubles follow one another in a single session, so each try also shows that the one
    // before did not block it.
    for (const Conduct conduct : {Conduct::UNSUPPORTED, Conduct::REFUSE, Conduct::FAIL, Conduct::SILENT}) {
        board().setConduct(conduct);
        player->tap("scoresButton");
        player->run(0.2);
        EXPECT_EQ(player->host().sheets().current(), nullptr);
    }
    EXPECT_FALSE(boardWasOpened());

    board().setConduct(Conduct::NORMAL);
    player->tap("scoresButton");
    answerSignIn(true);
    EXPECT_TRUE(boardWasOpened());
}

TEST_P(LeaderboardFlowTest, AScoreThatCannotBeSentKeepsTheBoardShutOnIosButNotOnAndroid) {
    stats().openLeaderboards();
    player->reach("sheetButton1");
    // The failure is set only when the sign-in sheet is up. Joining therefore still succeeds, and
    // it is the score report that fails.
    board().setConduct(platform::Conduct::FAIL);
    answerSignIn(true);
    EXPECT_TRUE(board().joined());
    EXPECT_THAT(board().scores(), IsEmpty());
    EXPECT_EQ(boardWasOpened(), GetParam() != Build::IOS)
        << "iOS waits for the report of the score; Android's service keeps it for later and shows the board";
}

} // namespace
} // namespace app
