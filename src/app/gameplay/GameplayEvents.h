#pragma once

#include "app/Constants.h"

namespace platform {
class Tween;
}

namespace app {

/// Sent in every frame of a fallen party's countdown, with its timer.
inline constexpr platform::Event<const platform::Tween&> EVENT_END_TIMEOUT_TICKED{"EVENT_END_TIMEOUT_TICKED"};

} // namespace app
