#pragma once

#include "app/gameplay/Lanes.h"
#include "app/gameplay/Trajectory.h"

namespace app {

/// One enemy's leap into the slot that it has been given.
struct JumperInfo {
    Character* character = nullptr;
    PositionSlot* originSlot = nullptr; ///< The slot that a hopping boss leaves; null for an arrival.
    Trajectory arc;
    double elapsedTime = 0;
    bool launched = false; ///< It has taken off; until then the arc waits.
};

/// A place in the shaft from which an enemy leaps, and the angle above the horizontal at which it does.
struct SpawnInfo {
    platform::Point position;
    double angle = 0;
};

/// One of the spawn points that face this slot.
SpawnInfo pickSpawnPoint(const PositionSlot& target, platform::Random& random);
/// The launch angle of a boss that hops from one lane to another.
double hopAngle(int fromQueueId, int toQueueId);

} // namespace app
