#pragma once

#include <cstdint>

namespace platform {

/// 0xRRGGBB. As a tint, white leaves an image as it is.
using Color = std::uint32_t;

inline constexpr Color WHITE = 0xffffff;
inline constexpr Color BLACK = 0x000000;

} // namespace platform
