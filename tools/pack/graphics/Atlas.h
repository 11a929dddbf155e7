#pragma once

#include "pack/graphics/Sprite.h"

namespace tools::pack {

struct Region {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// The room kept around each sprite, which is filled with copies of its edge pixels.
struct Spacing {
    int margin = 2;
    /// Each sprite with its margins starts and ends on a multiple of this.
    int grid = 1;
};

/// Sprites laid out in one image, such that filtering never picks up a neighbour or a dark fringe.
struct Atlas {
    platform::Bitmap image;
    /// In the order of the sprites.
    std::vector<Region> regions;
};

/// Packs `sprites` into as small an image as it can find. Throws, naming `name`, when none is large enough.
Atlas packAtlas(const std::vector<Sprite>& sprites, Spacing spacing, std::string_view name);

/// Gives invisible pixels the colour of their visible neighbours, which bilinear filtering mixes them with.
platform::Bitmap withColoursBled(platform::Bitmap image);

/// Compresses an opaque image whose sides are multiples of four into a BC1 DDS file.
platform::Bytes encodeDds(const platform::Bitmap& image);

} // namespace tools::pack
