/*
 * Plays two waves of a level for half a minute each and samples the enemy queues, checking that
 * every lane reaches its maxEnemies and never exceeds it.
 */
#include "support/RunTest.h"

namespace app {
namespace {

using Arrival = RunTest;

TEST_F(Arrival, ALaneFillsUpToItsWavesMaxEnemiesAndNeverBeyond) {
    struct Case {
        int wave;
        PerLane<int> maxEnemies;
    };
    for (const auto& [waveIndex, maxEnemies] : {Case{0, {1, 1, 1}}, {3, {2, 1, 2}}}) {
        startRun(0, WATCHING);
        levels().setupStart(0, waveIndex, 0);
        ASSERT_EQ(levels().level(0)->wavesData()[waveIndex].maxEnemies, maxEnemies) << "wave " << waveIndex;
        PerLane<std::size_t> most{};
        bot->playUntil("half a minute", [&] {
            for (Character* member : gameplay().playerCharacters()) {
                // Restoring full health at every check keeps the team standing, so that the run
                // can last the whole half minute.
                member->setHealth(member->totalHealth());
            }
            for (int lane = 0; lane < QUEUE_COUNT; ++lane) {
                const std::size_t count = gameplay().enemyQueues()[lane].size();
                EXPECT_LE(count, maxEnemies[lane]) << "a lane never holds more than its maxEnemies: lane "
                                                   << lane << " at " << runClock() << " s";
                most[lane] = std::max(most[lane], count);
            }
            return runClock() > 30;
        });
        for (int lane = 0; lane < QUEUE_COUNT; ++lane) {
            // The check in the loop sets only an upper limit, which an empty lane would meet too;
            // comparing the peak proves that the lane filled up.
            EXPECT_EQ(most[lane], static_cast<std::size_t>(maxEnemies[lane]))
                << "a lane with room takes more enemies: lane " << lane << " of wave " << waveIndex;
        }
        Game::states().setState(GAME_STATE_MAIN_MENU);
        player->waitForState(GAME_STATE_MAIN_MENU);
    }
}

} // namespace
} // namespace app
