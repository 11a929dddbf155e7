#pragma once

#include "pack/support/Files.h"
#include "platform/data/Bitmap.h"

namespace tools::pack {

/// How a bitmap font is cut, in design pixels.
struct FontStyle {
    /// The text size at which the game draws the glyphs unscaled.
    double size = 0;
    double em = 0;
    int lineHeight = 0;
    /// From the top of a line to its baseline.
    int base = 0;
    double outline = 0;
    /// Added to every advance, so that one glyph's outline stays off the next one's face.
    double tracking = 0;
};

struct BitmapFont {
    platform::Bitmap glyphs;
    /// XML that places each glyph within `glyphs`.
    Bytes definition;
};

BitmapFont makeBitmapFont(const Path& fontFile, const FontStyle& style, double scale);

} // namespace tools::pack
