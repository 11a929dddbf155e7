#pragma once

#include "platform/display/Color.h"
#include "platform/display/DisplayObject.h"

namespace platform {

/// A rectangle of one colour. At alpha 0 it draws nothing and still takes touches.
class Quad : public DisplayObject {
public:
    Quad(double width, double height, Color color = WHITE) : size_{width, height}, color_(color) {}

    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }

    void setWidth(double width) override { size_.width = width; }
    void setHeight(double height) override { size_.height = height; }

    Rect localBounds() const override { return {0, 0, size_.width, size_.height}; }
    void render(Batcher& batcher, const DrawState& state) override;

private:
    Size size_;
    Color color_;
};

} // namespace platform
