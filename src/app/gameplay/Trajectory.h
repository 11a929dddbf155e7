#pragma once

#include "platform/core/Geometry.h"

namespace app {

/// The path of something thrown, on screen axes: a negative vertical velocity is upwards.
struct Trajectory {
    platform::Point origin;
    platform::Point velocity;
    double gravity = 0;
    double duration = 0;

    platform::Point at(double seconds) const {
        return origin + velocity * seconds + platform::Point{0, gravity / 2 * seconds * seconds};
    }

    /// The throw at `angle` above the horizontal that passes through `to`. A target above the line of launch
    /// is missed, and one straight above or below gives a duration of 0.
    static Trajectory through(platform::Point from, platform::Point to, double angle, double gravity);
};

} // namespace app
