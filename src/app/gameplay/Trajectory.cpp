#include "app/gameplay/Trajectory.h"

#include <cmath>

namespace app {

Trajectory Trajectory::through(platform::Point from, platform::Point to, double angle, double gravity) {
    const double width = std::abs(to.x - from.x);
    // How far the thing falls below its line of launch on the way.
    const double drop = std::abs(width * std::tan(angle) + to.y - from.y);
    if (width == 0 || drop == 0) {
        return {from, {}, gravity, 0};
    }
    const double duration = std::sqrt(2 * drop / gravity);
    return {from, {(to.x - from.x) / duration, -width * std::tan(angle) / duration}, gravity, duration};
}

} // namespace app
