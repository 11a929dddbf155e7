#pragma once

#include "platform/core/Event.h"
#include "platform/runtime/Input.h"

namespace platform {

class DisplayObject;

/// One finger or the mouse. From BEGAN to ENDED it is bound to the object on which it began.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::BEGAN;
    Point position; ///< On the stage, like the next two.
    Point previousPosition;
    Point startPosition;
    DisplayObject* target = nullptr;
    /// Set once the touch has become a drag or was cancelled: it can no longer be a tap.
    bool claimed = false;
};

/// Sent on the touched object, then on each of its ancestors below the stage.
inline constexpr Event<Touch&> EVENT_TOUCH{"touch"};
/// Sent the same way from the object under the mouse, with the notches turned; positive scrolls onwards.
inline constexpr Event<double> EVENT_WHEEL{"wheel"};

} // namespace platform
