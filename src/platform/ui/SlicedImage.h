#pragma once

#include "platform/display/Color.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"

namespace platform {

/// A texture with the part of it that stretches. All in design units.
struct SlicedTexture {
    Texture texture;
    Rect stretch;

    /// Three slices side by side: a left cap of `first`, a middle of `second`, and the rest as the right cap.
    static SlicedTexture horizontal(const Texture& texture, double first, double second);
    /// Three slices, one above the other.
    static SlicedTexture vertical(const Texture& texture, double first, double second);
    /// Nine slices around the middle one.
    static SlicedTexture grid(const Texture& texture, const Rect& middle) { return {texture, middle}; }
};

/// An image that can take any size while its caps and corners keep theirs. It starts at its texture's size.
class SlicedImage : public DisplayObject {
public:
    explicit SlicedImage(SlicedTexture slices);

    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }

    double width() const override { return size_.width; }
    double height() const override { return size_.height; }
    void setWidth(double width) override { size_.width = width; }
    void setHeight(double height) override { size_.height = height; }

    Rect localBounds() const override { return {0, 0, size_.width, size_.height}; }
    void render(Batcher& batcher, const DrawState& state) override;

private:
    SlicedTexture slices_;
    Size size_;
    Color color_ = WHITE;
};

} // namespace platform
