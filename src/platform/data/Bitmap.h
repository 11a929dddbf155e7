#pragma once

#include "platform/data/Bytes.h"

namespace platform {

/// Pixels in memory: rows from the top, four bytes a pixel, alpha not premultiplied.
struct Bitmap {
    static constexpr int CHANNELS = 4;
    /// The decoders refuse anything wider or taller.
    static constexpr int MAX_SIDE = 8192;

    int width = 0;
    int height = 0;
    Bytes rgba;

    static Bitmap transparent(int width, int height) {
        return {width, height, Bytes(static_cast<std::size_t>(width * height * CHANNELS))};
    }

    std::uint8_t* pixel(int x, int y) { return rgba.data() + (y * width + x) * CHANNELS; }
    const std::uint8_t* pixel(int x, int y) const { return rgba.data() + (y * width + x) * CHANNELS; }
};

struct BitmapSize {
    int width = 0;
    int height = 0;

    bool isSane() const {
        return width > 0 && height > 0 && width <= Bitmap::MAX_SIDE && height <= Bitmap::MAX_SIDE;
    }
    bool operator==(const BitmapSize&) const = default;
};

} // namespace platform
