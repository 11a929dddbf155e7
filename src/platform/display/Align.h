#pragma once

namespace platform {

enum class HAlign { LEFT, CENTER, RIGHT };
enum class VAlign { TOP, CENTER, BOTTOM };

/// The share of the spare room that goes before the content: 0, a half or all of it.
constexpr double leadingShare(HAlign align) {
    return static_cast<int>(align) / 2.0;
}

constexpr double leadingShare(VAlign align) {
    return static_cast<int>(align) / 2.0;
}

} // namespace platform
