/*
 * Checks how long the mark of a just-earned achievement stays in the save: the mark is seeded
 * before the boot and read back around a visit to the scores.
 */
#include "app/stats/GameStatsManager.h"
#include "support/GameTest.h"

#include <nlohmann/json.hpp>

namespace app {
namespace {

class UnseenMarks : public GameTest {
protected:
    static constexpr int OFFICE_MEDAL = 0;

    /// The saved mark of the achievement, after the game has written its save.
    bool savedMark() {
        // Interrupting the game makes it write its save, so the copy read next is current.
        player->interrupt();
        const nlohmann::json save = player->storedSave();
        for (const auto& entry : save["stats"]["achievements"]) {
            if (entry["id"] == OFFICE_MEDAL) {
                return entry["earnedUnseen"].get<bool>();
            }
        }
        // The failure is recorded because a bare false would satisfy the last check of the test.
        ADD_FAILURE() << "the save lists no office medal";
        return false;
    }
};

TEST_F(UnseenMarks, AJustEarnedMarkLastsUntilTheScoresAreLeft) {
    setup.save["stats"]["achievements"] = R"([{"id": 0, "earned": true, "earnedUnseen": true}])"_json;
    boot().run(3);
    EXPECT_TRUE(savedMark()) << "a mark read from the save stays until the scores have been seen";
    player->tapInto("bottom/leftButton", GAME_STATE_SCORES);
    EXPECT_TRUE(savedMark()) << "the mark stays while the scores are shown";
    player->tapInto("tab0", GAME_STATE_MAIN_MENU);
    EXPECT_FALSE(savedMark()) << "leaving the scores clears the mark";
}

} // namespace
} // namespace app
