#pragma once

#include "platform/core/Geometry.h"

namespace platform {

inline constexpr int KEY_LEFT = 37;
inline constexpr int KEY_UP = 38;
inline constexpr int KEY_RIGHT = 39;
inline constexpr int KEY_BACK = 16777238;

enum class TouchPhase {
    BEGAN,
    MOVED,
    STATIONARY,
    ENDED,
    HOVER,       ///< The mouse is over the object with no button down.
    HOVER_ENDED, ///< It has left again.
};

/// The touch id of the mouse; fingers have any other.
inline constexpr int MOUSE_TOUCH_ID = -1;

/// What a finger or the mouse did, as a back end reports it.
struct PointerInput {
    int id = 0;
    TouchPhase phase = TouchPhase::BEGAN;
    Point position; ///< On the stage.
};

} // namespace platform
