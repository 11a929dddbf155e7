/*
 * Chooses where an enemy starts its leap and at what angle: a random table entry for an arrival, a
 * fixed angle for a hop between lanes.
 */
#include "app/gameplay/Leaps.h"

#include "app/Constants.h"
#include "platform/core/Numbers.h"

namespace app {

using platform::PI;

namespace {

/// How far from the car's middle the spawn points lie, out of sight on either side.
constexpr double SPAWN_X = 500;

struct Launch {
    double y;
    double angle;
};

constexpr std::array<Launch, 7> SIDE_LAUNCHES{
    {{-250, 1}, {-200, 0.9}, {-150, 0.8}, {-100, 0.7}, {-50, 0.6}, {0, PI / 3}, {50, PI / 3}}};
constexpr std::array<Launch, 5> ROOF_LAUNCHES{
    {{-350, PI / 3}, {-300, PI / 3}, {-250, 1}, {-200, 0.9}, {-150, 0.8}}};

constexpr double HOP_OFF_ROOF_ANGLE = PI / 2.6;
constexpr double HOP_ONTO_ROOF_ANGLE = PI / 2.2;
constexpr double HOP_ACROSS_ANGLE = PI / 4;

} // namespace

SpawnInfo pickSpawnPoint(const PositionSlot& target, platform::Random& random) {
    const Launch& launch =
        target.queueId == QUEUE_CENTER ? random.pick(ROOF_LAUNCHES) : random.pick(SIDE_LAUNCHES);
    // The start lies behind the enemy's back: a slot that faces right (+1) gives x = -500, one
    // that faces left gives 500.
    return {{-SPAWN_X * target.orientation, launch.y}, launch.angle};
}

// Leaving the roof is tested first, so the target matters only for hops from a side: about 82
// degrees onto the roof, 45 across.
double hopAngle(int fromQueueId, int toQueueId) {
    if (fromQueueId == QUEUE_CENTER) {
        return HOP_OFF_ROOF_ANGLE;
    }
    return toQueueId == QUEUE_CENTER ? HOP_ONTO_ROOF_ANGLE : HOP_ACROSS_ANGLE;
}

} // namespace app
