#pragma once

#include "platform/core/Geometry.h"

namespace app {

/// A place where a character stands, in the car's coordinates.
struct PositionSlot {
    int queueId = 0;
    platform::Point position;
    int orientation = 1; ///< +1 faces right, -1 left.
    int zindex = 0;      ///< Lower ones are drawn behind.
    bool occupied = false;

    /// Where an offset made for a figure that faces right ends up from here.
    platform::Point offsetBy(platform::Point offset) const {
        return {position.x + offset.x * orientation, position.y + offset.y};
    }
};

} // namespace app
