/*
 * Arranges sprites in one image and compresses opaque images into BC1 blocks. packAtlas turns each
 * sprite into a cell, lets bestLayout try several widths with stb_rect_pack, draws the sprites
 * into the winning layout and then bleeds colours into see-through pixels. Sprites, cells and
 * regions are matched by index alone, so their order must survive the whole path. encodeDds stands
 * apart and takes a finished image.
 */
#include "pack/graphics/Atlas.h"

#include "platform/data/DataError.h"
#include "platform/data/Dds.h"

#include <stb/stb_dxt.h>
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>

namespace tools::pack {
namespace {

using platform::Bitmap;
using platform::dds::BLOCK_SIDE;

constexpr int ALPHA = 3;
/// Every GPU takes textures of this size, so staying within it is worth some empty space.
constexpr int SAFE_SIDE = 4096;

// Both sides start at one block, so even an empty list of cells gives a valid small image. The
// cost compares the longer side first, but counts sides up to SAFE_SIDE as equal: 3000 x 2000
// costs {4096, 6000000} and beats 5000 x 1000 at {5000, 5000000}, although the latter has less
// area.
struct Layout {
    int width = BLOCK_SIDE;
    int height = BLOCK_SIDE;
    std::vector<stbrp_rect> cells;

    /// Lower is better.
    std::pair<int, int> cost() const { return {std::max({width, height, SAFE_SIDE}), width * height}; }
};

// Relies on integer division: 13 with step 4 gives 16 / 4 * 4 = 16, while 12 gives 15 / 4 * 4 =
// 12. A step of 1 changes nothing.
int roundUp(int value, int step) {
    return (value + step - 1) / step * step;
}

// Takes the cells by value because stb_rect_pack writes positions into them, and each width tried
// must start from untouched ones.
std::optional<Layout> layOutWithin(int width, std::vector<stbrp_rect> cells) {
    stbrp_context context;
    std::vector<stbrp_node> nodes(static_cast<std::size_t>(width));
    // With one node per pixel of width, stb_rect_pack has no need to round widths up to a coarser
    // unit. The height is only a limit here; the real one is measured below.
    stbrp_init_target(&context, width, Bitmap::MAX_SIDE, nodes.data(), width);
    // Zero means that at least one cell found no place, so a partial layout is never returned.
    if (!stbrp_pack_rects(&context, cells.data(), static_cast<int>(cells.size())))
        return std::nullopt;
    Layout layout;
    for (const stbrp_rect& cell : cells) {
        layout.width = std::max(layout.width, roundUp(cell.x + cell.w, BLOCK_SIDE));
        layout.height = std::max(layout.height, roundUp(cell.y + cell.h, BLOCK_SIDE));
    }
    layout.cells = std::move(cells);
    return layout;
}

/// Tries a range of widths around that of a square.
std::optional<Layout> bestLayout(const std::vector<stbrp_rect>& cells) {
    double area = 0;
    int widest = BLOCK_SIDE;
    for (const stbrp_rect& cell : cells) {
        area += static_cast<double>(cell.w) * cell.h;
        widest = std::max<int>(widest, cell.w);
    }
    std::optional<Layout> best;
    // For cells of 1000000 pixels in total the square's side is 1000, so this tries 800, 820 and
    // so on up to 1500.
    for (int percent = 80; percent <= 150; percent += 2) {
        const int width = std::max(widest, static_cast<int>(std::sqrt(area) * percent / 100));
        // A cell wider than MAX_SIDE makes each attempt fail, which leaves `best` empty.
        auto layout = layOutWithin(std::min(width, Bitmap::MAX_SIDE), cells);
        // The strict comparison keeps the earlier, narrower layout on a tie.
        if (layout && (!best || layout->cost() < best->cost()))
            best = std::move(layout);
    }
    return best;
}

/// Fills `cell` with the sprite, its edge pixels repeated outwards.
void drawExtruded(const Bitmap& sprite, const stbrp_rect& cell, int margin, Bitmap& image) {
    // The cell can exceed sprite plus margins after rounding to the grid, and that rest is filled
    // as well. For a sprite 5 wide with margin 4 in a cell 16 wide, x from 0 to 4 takes column 0
    // and x from 8 to 15 takes column 4.
    for (int y = 0; y < cell.h; ++y) {
        const int row = std::clamp(y - margin, 0, sprite.height - 1);
        for (int x = 0; x < cell.w; ++x) {
            const int column = std::clamp(x - margin, 0, sprite.width - 1);
            std::memcpy(image.pixel(cell.x + x, cell.y + y), sprite.pixel(column, row), Bitmap::CHANNELS);
        }
    }
}

// Averages the 3 x 3 pixels around the position, weighted by alpha and cut off at the image's
// edges. Red 200 at alpha 255 beside red 100 at alpha 85 gives 59500 / 340 = 175. The pixel's
// alpha stays 0.
void bleedInto(Bitmap& image, int x, int y) {
    std::array<int, ALPHA> sum{};
    int weight = 0;
    for (int row = std::max(y - 1, 0); row < std::min(y + 2, image.height); ++row) {
        for (int column = std::max(x - 1, 0); column < std::min(x + 2, image.width); ++column) {
            const std::uint8_t* neighbour = image.pixel(column, row);
            weight += neighbour[ALPHA];
            for (std::size_t channel = 0; channel < sum.size(); ++channel)
                sum[channel] += neighbour[channel] * neighbour[ALPHA];
        }
    }
    // Without a visible neighbour the weight is 0, and the pixel keeps its colour instead of
    // dividing by zero.
    for (std::size_t channel = 0; weight > 0 && channel < sum.size(); ++channel)
        image.pixel(x, y)[channel] = static_cast<std::uint8_t>(sum[channel] / weight);
}

} // namespace

// Working in place is sound because a filled pixel still has alpha 0 and so adds nothing to later
// averages. Colour therefore reaches one pixel out, whatever the scan order.
Bitmap withColoursBled(Bitmap image) {
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.pixel(x, y)[ALPHA] == 0)
                bleedInto(image, x, y);
        }
    }
    return image;
}

Atlas packAtlas(const std::vector<Sprite>& sprites, Spacing spacing, std::string_view name) {
    std::vector<stbrp_rect> cells;
    for (const Sprite& sprite : sprites) {
        stbrp_rect& cell = cells.emplace_back();
        cell.w = roundUp(sprite.bitmap.width + 2 * spacing.margin, spacing.grid);
        cell.h = roundUp(sprite.bitmap.height + 2 * spacing.margin, spacing.grid);
    }
    const auto layout = bestLayout(cells);
    if (!layout)
        throw platform::DataError("the images do not fit into one texture", name);

    Atlas atlas{Bitmap::transparent(layout->width, layout->height), {}};
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const Bitmap& bitmap = sprites[i].bitmap;
        const stbrp_rect& cell = layout->cells[i];
        drawExtruded(bitmap, cell, spacing.margin, atlas.image);
        // The region leaves out the margins, so it has the sprite's own size.
        atlas.regions.push_back(
            {cell.x + spacing.margin, cell.y + spacing.margin, bitmap.width, bitmap.height});
    }
    // Has to follow the last drawExtruded, since a see-through pixel needs its final neighbours.
    atlas.image = withColoursBled(std::move(atlas.image));
    return atlas;
}

platform::Bytes encodeDds(const Bitmap& image) {
    constexpr int ROW_BYTES = BLOCK_SIDE * Bitmap::CHANNELS;
    platform::Bytes file = platform::dds::header({image.width, image.height});
    std::uint8_t pixels[BLOCK_SIDE * ROW_BYTES];
    std::uint8_t block[platform::dds::BLOCK_BYTES];
    for (int top = 0; top < image.height; top += BLOCK_SIDE) {
        for (int left = 0; left < image.width; left += BLOCK_SIDE) {
            // stb_dxt expects the block's pixels in one contiguous run, so its rows are gathered
            // from the image first. Sides that are not multiples of BLOCK_SIDE would make this
            // read beyond a row or the image.
            for (int y = 0; y < BLOCK_SIDE; ++y)
                std::memcpy(pixels + y * ROW_BYTES, image.pixel(left, top + y), ROW_BYTES);
            stb_compress_dxt_block(block, pixels, /*alpha=*/0, STB_DXT_HIGHQUAL);
            file.insert(file.end(), std::begin(block), std::end(block));
        }
    }
    return file;
}

} // namespace tools::pack
