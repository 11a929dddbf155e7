/*
 * Checks the texts that the pause screen and the level end draw from statistics and records that
 * the tests set directly, and what quitting a run leaves behind. Each test starts a run first,
 * because the helpers put a state on top of it, collect its texts while it shows, and go back to
 * the run, so they can be called repeatedly.
 */
#include "app/stats/GameStatsManager.h"
#include "framework/core/AudioManager.h"
#include "framework/core/TextManager.h"
#include "support/RunTest.h"

namespace app {
namespace {

using framework::getText;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

class ResultsTest : public RunTest {
protected:
    /// What the pause screen says after this far in the current run.
    std::vector<std::string> textsAfter(double floors) {
        // Replaces the run's distance, so calls in the same run do not add up: 20 floors and then
        // 19.9 reads as 19.9.
        GameStatsManager::instance().setRunDistance(floors * FLOOR_HEIGHT);
        player->pressBack();
        player->run(1);
        std::vector<std::string> texts = player->texts();
        player->tapInto("centerButton", GAME_STATE_GAMEPLAY);
        return texts;
    }

    std::vector<std::string> levelEndTexts(const nlohmann::json& data) {
        // Pushing the state with its data spares the test from playing a run to its end.
        Game::states().pushState(GAME_STATE_LEVEL_END, data);
        player->run(1);
        std::vector<std::string> texts = player->texts();
        Game::states().popState();
        return texts;
    }
};

TEST_F(ResultsTest, FloorsAreCutAndSignedByTheDirectionOfTravel) {
    startRun(0);
    // 12.9 is cut to 12, not rounded to 13, and gets a minus on level 0. `Contains("12")` below
    // matches whole texts, so "-12" would fail on level 4.
    EXPECT_THAT(textsAfter(12.9), IsSupersetOf({"Head Office", "Floors", "-12", "00:00"}));
    player.reset();
    startRun(4);
    EXPECT_THAT(textsAfter(12.9), Contains("12"));
}

TEST_F(ResultsTest, AStampNeedsAnEarlierRunItsRecordAndMoreThanTenFloors) {
    const struct {
        int runs;
        double best;
        double floors;
        bool stamped;
    } cases[] = {{2, 20, 20, true}, {2, 20, 19.9, false}, {1, 20, 30, false},
                 {2, 0, 30, false}, {2, 5, 10, false},    {2, 5, 10.1, true}};
    startRun(0);
    for (const auto& run : cases) {
        // The record is rewritten within one run for all six cases. Equalling the best of 20 earns
        // the stamp, while 19.9 does not; exactly 10 floors is too few even against a best of 5.
        LevelStats& record = GameStatsManager::instance().career().levels.at(0);
        record.ACC_runs = run.runs;
        record.MAX_distance = run.best * FLOOR_HEIGHT;
        EXPECT_THAT(textsAfter(run.floors), Contains(getText("gameplay.t0017")).Times(run.stamped ? 1 : 0))
            << run.floors;
    }
}

TEST_F(ResultsTest, TheLevelEndNamesItsReasonAndWhatWasUnlocked) {
    startRun(0);
    EXPECT_THAT(levelEndTexts({{"reason", 1}, {"unlockedProducts", {61, 62}}}),
                IsSupersetOf({getText("gameplay.t0120"), std::string("Unlocked: The Wards, Bottomless")}));

    // Without a product the level has no name to show, and the empty list must leave out the
    // "Unlocked" line altogether.
    levels().currentLevel()->setProduct(nullptr);
    const std::vector<std::string> texts =
        levelEndTexts({{"reason", 0}, {"unlockedProducts", nlohmann::json::array()}});
    EXPECT_THAT(texts, Contains(getText("gameplay.t0110")));
    EXPECT_THAT(texts, Contains(testing::AnyOf("Head Office", testing::StartsWith("Unlocked"))).Times(0));
}

TEST_F(ResultsTest, QuittingToLevelSelectionLeavesTheRunBehindButKeepsItsTrack) {
    startRun(0);
    const auto& audio = framework::AudioManager::instance();
    // Makes sure that the track is playing before the run is left, or the last check would prove
    // little.
    ASSERT_EQ(audio.currentMusic(), audio.getAudioItemId("music_1"));
    player->pressBack();
    player->tapInto("bottom/rightButton", GAME_STATE_LEVEL_SELECTION);
    EXPECT_THAT(player->stack(), ElementsAre(GAME_STATE_LEVEL_SELECTION));
    EXPECT_EQ(levels().currentLevel(), nullptr);
    EXPECT_EQ(audio.currentMusic(), audio.getAudioItemId("music_1"))
        << "level selection has no music of its own: the level's track plays on";
}

} // namespace
} // namespace app
