/*
 * Draws a texture as a grid of three by three cells, of which the middle row and column stretch.
 * cut() works out the edges for one axis, on the screen and on the texture, and render() pairs the
 * two axes cell by cell.
 */
#include "platform/ui/SlicedImage.h"

#include "platform/display/Batcher.h"

namespace platform {

namespace {

/// The four edges of three slices along one axis: on the screen, and on the texture from 0 to 1.
struct Cuts {
    std::array<double, 4> screen;
    std::array<double, 4> source;
};

Cuts cut(double textureLength, double stretchStart, double stretchEnd, double length) {
    // Clamping keeps the edges in order and within the texture, even for a stretch that reaches
    // past it.
    const double start = std::clamp(stretchStart, 0.0, textureLength);
    const double end = std::clamp(stretchEnd, start, textureLength);
    const double caps = start + textureLength - end;
    // Caps that do not fit shrink together and leave no middle. A texture of 100 stretching from
    // 30 to 80 has caps of 50: at length 200 the edges are 0, 30, 180, 200, and at 25 they are 0,
    // 15, 15, 25.
    const double capScale = caps > length ? length / caps : 1;
    return {{0, start * capScale, length - (textureLength - end) * capScale, length},
            {0, start / textureLength, end / textureLength, 1}};
}

} // namespace

SlicedTexture SlicedTexture::horizontal(const Texture& texture, double first, double second) {
    // Stretching over the full height leaves the top and bottom rows without height.
    return {texture, {first, 0, second, texture.height()}};
}

SlicedTexture SlicedTexture::vertical(const Texture& texture, double first, double second) {
    return {texture, {0, first, texture.width(), second}};
}

SlicedImage::SlicedImage(SlicedTexture slices)
    : slices_(std::move(slices)), size_{slices_.texture.width(), slices_.texture.height()} {}

void SlicedImage::render(Batcher& batcher, const DrawState& state) {
    const Texture& texture = slices_.texture;
    if (texture.width() <= 0 || texture.height() <= 0 || localBounds().empty()) {
        return;
    }
    const Cuts across = cut(texture.width(), slices_.stretch.x, slices_.stretch.right(), size_.width);
    const Cuts down = cut(texture.height(), slices_.stretch.y, slices_.stretch.bottom(), size_.height);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const auto cell = [&](const auto& xs, const auto& ys) {
                return Rect::between({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]});
            };
            batcher.addImage(state, cell(across.screen, down.screen), texture, color_,
                             cell(across.source, down.source));
        }
    }
}

} // namespace platform
