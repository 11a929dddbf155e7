#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace platform {

inline constexpr double PI = std::numbers::pi;

/// Cuts towards zero. Values beyond the range saturate, and not-a-number gives 0.
inline int toInt(double value) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

inline int saturatingAdd(int a, int b) {
    return toInt(static_cast<double>(a) + b);
}

} // namespace platform
