#pragma once

#include "platform/display/Batcher.h"
#include "platform/display/Color.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"

#include <array>

namespace platform {

/// A texture on a rectangle.
class Image : public DisplayObject {
public:
    explicit Image(Texture texture = {});

    const Texture& texture() const { return texture_; }
    /// Takes the texture and its size; pivot and scale stay as they are.
    void setTexture(const Texture& texture) {
        texture_ = texture;
        onSheetStale_ = true;
    }

    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }

    /// Which point of the texture (0 to 1) a corner shows: 0 top left, 1 top right, 2 bottom left, 3 bottom
    /// right.
    void setTexCoords(std::size_t corner, Point coordinates) {
        texCoords_.at(corner) = coordinates;
        onSheetStale_ = true;
    }

    /// Fills a bar: shows only the left `share` of the texture, unstretched. The bounds stay the full size.
    double fill() const { return fill_; }
    void setFill(double share);

    Rect localBounds() const override { return {0, 0, texture_.width(), texture_.height()}; }
    void render(Batcher& batcher, const DrawState& state) override;

private:
    // What drawing reads comes first, so that a frame touches as few lines of memory as it can.
    bool onSheetStale_ = true;
    Color color_ = WHITE;
    double fill_ = 1;
    /// What the texture, its coordinates and the fill come to, worked out when one of them changes rather
    /// than every frame.
    Batcher::SheetCorners onSheet_{};
    Texture texture_;
    std::array<Point, 4> texCoords_{{{0, 0}, {1, 0}, {0, 1}, {1, 1}}};
};

} // namespace platform
