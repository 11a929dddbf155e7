#pragma once

#include "platform/data/Bitmap.h"

#include <cairo.h>

#include <memory>

namespace tools::pack {

/// A cairo drawing surface that starts out transparent and trades pixels with `Bitmap`.
class Canvas {
public:
    Canvas(int width, int height);
    explicit Canvas(const platform::Bitmap& bitmap);

    cairo_t* context() const { return context_.get(); }
    cairo_surface_t* surface() const { return surface_.get(); }
    platform::Bitmap toBitmap() const;

private:
    std::uint32_t* row(int y) const;

    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface_;
    std::unique_ptr<cairo_t, void (*)(cairo_t*)> context_;
};

} // namespace tools::pack
