#pragma once

#include <cstdint>

namespace platform {

/// 0xRRGGBB. As a tint, white leaves an image as it is.
using Color = std::uint32_t;

inline constexpr Color WHITE = 0xffffff;
inline constexpr Color BLACK = 0x000000;

/// The grey that looks as bright as a colour.
constexpr std::uint8_t luma(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return static_cast<std::uint8_t>((77 * red + 150 * green + 29 * blue) / 256);
}

} // namespace platform
