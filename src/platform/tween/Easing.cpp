/*
 * Evaluates each easing curve directly from the ratio, with no state. Ratios outside 0 to 1 are
 * clamped before a curve is chosen.
 */
#include "platform/tween/Easing.h"

#include "platform/core/Numbers.h"

namespace platform {

double ease(Transition transition, double ratio) {
    if (ratio <= 0 || ratio >= 1) {
        return ratio <= 0 ? 0 : 1;
    }
    constexpr double OVERSHOOT = 1.70158;
    constexpr double ELASTIC_PERIOD = 0.3;
    const double back = ratio - 1;
    switch (transition) {
    case Transition::LINEAR: break;
    case Transition::EASE_IN: return ratio * ratio * ratio;
    case Transition::EASE_OUT: return back * back * back + 1;
    // This passes the end before settling: a ratio of 0.5 gives about 1.088.
    case Transition::EASE_OUT_BACK: return back * back * ((OVERSHOOT + 1) * back + OVERSHOOT) + 1;
    case Transition::EASE_OUT_ELASTIC:
        // At ratio 1 this would give about 1.0005, so the early return above is what makes the end
        // exact.
        return 1 - std::exp2(-10 * ratio) * std::cos(2 * PI * ratio / ELASTIC_PERIOD);
    }
    return ratio;
}

} // namespace platform
