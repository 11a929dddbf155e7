#pragma once

namespace platform {

/// The curve of a tween. EASE_IN and EASE_OUT are cubic.
enum class Transition { LINEAR, EASE_IN, EASE_OUT, EASE_OUT_BACK, EASE_OUT_ELASTIC };

/// Maps a share of time to a share of the way. 0 gives exactly 0, and 1 exactly 1.
double ease(Transition transition, double ratio);

} // namespace platform
