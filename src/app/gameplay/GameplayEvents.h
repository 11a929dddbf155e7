#pragma once

#include "app/Constants.h"

namespace platform {
class Tween;
}

namespace app {

// The payloads of EVENT_LEVEL_ENDED.
inline constexpr int LEVEL_END_REASON_DIED = LEVEL_END_PARTY_DOWN;
inline constexpr int LEVEL_END_REASON_LEVEL_COMPLETE = LEVEL_END_COMPLETE;

/// Sent in every frame of a fallen party's countdown, with its timer.
inline constexpr platform::Event<const platform::Tween&> EVENT_END_TIMEOUT_TICKED{"EVENT_END_TIMEOUT_TICKED"};

} // namespace app
