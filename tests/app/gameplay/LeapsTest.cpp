/*
 * Checks how enemies enter the shaft and how bosses move between lanes. It calls the two functions
 * directly, without a game, and compares their results with tables of heights and angles.
 */
#include "app/gameplay/Leaps.h"
#include "platform/core/Numbers.h"

#include <gmock/gmock.h>

#include <map>

namespace app {
namespace {

using platform::PI;

/// Height of a spawn point -> its launch angle.
using Launches = std::map<double, double>;

const Launches SIDE_POINTS{{-250, 1},  {-200, 0.9}, {-150, 0.8}, {-100, 0.7},
                           {-50, 0.6}, {0, PI / 3}, {50, PI / 3}};
const Launches ROOF_POINTS{{-350, PI / 3}, {-300, PI / 3}, {-250, 1}, {-200, 0.9}, {-150, 0.8}};

TEST(Leaps, AnEnemyLeapsFromTheSideOfTheShaftThatItsSlotFacesAndFromEveryPointOfThatSide) {
    struct Case {
        PositionSlot slot;
        double x;
        const Launches& points;
    };
    // A slot with orientation 1 is reached from x = -500 and one with -1 from x = 500. The centre
    // lane has a slot for each side and draws from the roof points.
    const Case cases[] = {
        {{QUEUE_LEFT, {-250, 19}, 1}, -500, SIDE_POINTS},
        {{QUEUE_RIGHT, {290, 30}, -1}, 500, SIDE_POINTS},
        {{QUEUE_CENTER, {-70, -265}, 1}, -500, ROOF_POINTS},
        {{QUEUE_CENTER, {70, -265}, -1}, 500, ROOF_POINTS},
    };
    // A fixed seed makes the draws, and so the counts below, the same on each run.
    platform::Random random(3);
    for (const Case& c : cases) {
        std::map<double, int> seen;
        for (int draw = 0; draw < 400; ++draw) {
            const SpawnInfo spawn = pickSpawnPoint(c.slot, random);
            EXPECT_EQ(spawn.position.x, c.x) << "an enemy comes from the side that its slot faces, lane "
                                             << c.slot.queueId << " facing " << c.slot.orientation;
            ASSERT_TRUE(c.points.contains(spawn.position.y))
                << "no spawn point at height " << spawn.position.y;
            EXPECT_EQ(spawn.angle, c.points.at(spawn.position.y)) << "the launch angle belongs to its point";
            ++seen[spawn.position.y];
        }
        // Unknown heights were ruled out above, so equal sizes mean that the two sets of heights
        // are the same.
        EXPECT_EQ(seen.size(), c.points.size()) << "every point of the side is used, lane " << c.slot.queueId;
        for (const auto& [y, count] : seen) {
            // Allows half of an even share, in whole numbers: seven points give 400 / 7 / 2 = 28,
            // five give 40.
            EXPECT_GT(count, 400 / std::ssize(c.points) / 2) << "points are chosen evenly, height " << y;
        }
    }
}

TEST(Leaps, ABossHopsSteeplyOffTheRoofMoreSteeplyOntoItAndFlatterAcross) {
    struct Case {
        int from;
        int to;
        double angle;
    };
    // Lists the six ordered pairs of different lanes. The angles are about 69 degrees off the
    // roof, 82 onto it and 45 across.
    for (const auto& [from, to, angle] : {Case{QUEUE_CENTER, QUEUE_LEFT, PI / 2.6},
                                          {QUEUE_CENTER, QUEUE_RIGHT, PI / 2.6},
                                          {QUEUE_LEFT, QUEUE_CENTER, PI / 2.2},
                                          {QUEUE_RIGHT, QUEUE_CENTER, PI / 2.2},
                                          {QUEUE_LEFT, QUEUE_RIGHT, PI / 4},
                                          {QUEUE_RIGHT, QUEUE_LEFT, PI / 4}}) {
        EXPECT_DOUBLE_EQ(hopAngle(from, to), angle) << "a hop from lane " << from << " to lane " << to;
    }
}

} // namespace
} // namespace app
