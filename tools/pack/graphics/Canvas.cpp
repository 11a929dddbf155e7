/*
 * Owns a cairo image surface with its context, and converts between the straight RGBA of Bitmap
 * and cairo's premultiplied words. Both directions reach the memory through row, and must tell
 * cairo about it: flush before reading, mark dirty after writing.
 */
#include "pack/graphics/Canvas.h"

#include <stdexcept>

namespace tools::pack {

// Cairo's pixels are premultiplied words, with alpha in the top byte and blue in the bottom one.

Canvas::Canvas(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy),
      context_(cairo_create(surface()), cairo_destroy) {
    // A context created on a failed surface carries that surface's error, so one check covers
    // both.
    if (const cairo_status_t status = cairo_status(context()))
        throw std::runtime_error(cairo_status_to_string(status));
}

Canvas::Canvas(const platform::Bitmap& bitmap) : Canvas(bitmap.width, bitmap.height) {
    for (int y = 0; y < bitmap.height; ++y) {
        std::uint32_t* words = row(y);
        for (int x = 0; x < bitmap.width; ++x) {
            const std::uint8_t* pixel = bitmap.pixel(x, y);
            // Alpha goes in first and is pushed to the top byte by the three shifts. Red 200 at
            // alpha 128 is stored as 25600 / 255 = 100.
            words[x] = pixel[3];
            for (int channel = 0; channel < 3; ++channel)
                words[x] = words[x] << 8 | pixel[channel] * pixel[3] / 255u;
        }
    }
    cairo_surface_mark_dirty(surface());
}

platform::Bitmap Canvas::toBitmap() const {
    cairo_surface_flush(surface());
    auto bitmap = platform::Bitmap::transparent(cairo_image_surface_get_width(surface()),
                                                cairo_image_surface_get_height(surface()));
    for (int y = 0; y < bitmap.height; ++y) {
        const std::uint32_t* words = row(y);
        for (int x = 0; x < bitmap.width; ++x) {
            const std::uint32_t alpha = words[x] >> 24;
            std::uint8_t* pixel = bitmap.pixel(x, y);
            pixel[3] = static_cast<std::uint8_t>(alpha);
            // At alpha 0 the colour is lost and cannot be divided back, so the pixel stays as
            // `transparent` made it.
            for (int channel = 0; alpha > 0 && channel < 3; ++channel) {
                const std::uint32_t premultiplied = words[x] >> (16 - 8 * channel) & 0xFF;
                // Adding half of alpha rounds to the nearest value. A stored 100 at alpha 128
                // gives 25564 / 128 = 199, so a round trip from 200 can be off by one.
                pixel[channel] = static_cast<std::uint8_t>((premultiplied * 255 + alpha / 2) / alpha);
            }
        }
    }
    return bitmap;
}

// The stride counts bytes and may include padding, so it is added before the cast to words.
std::uint32_t* Canvas::row(int y) const {
    return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface()) +
                                            y * cairo_image_surface_get_stride(surface()));
}

} // namespace tools::pack
