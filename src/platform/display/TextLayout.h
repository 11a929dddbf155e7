#pragma once

#include "platform/display/Align.h"
#include "platform/display/BitmapFont.h"

#include <string_view>

namespace platform {

/// The room that a text has, and where in it the text goes.
struct TextBox {
    Size size;
    HAlign hAlign = HAlign::CENTER;
    VAlign vAlign = VAlign::CENTER;
    bool wordWrap = true;
};

/// Breaks a text into lines and places its glyphs, shrinking it until it fits its box.
class TextLayout {
public:
    struct PlacedGlyph {
        const Texture* texture = nullptr;
        Rect area;
    };

    TextLayout();

    void arrange(std::string_view text, const TextFormat& format, const TextBox& box);

    /// The width of the longest line and the height of all, without wrapping or shrinking.
    static Size measure(std::string_view text, const TextFormat& format);

    const std::vector<PlacedGlyph>& glyphs() const { return glyphs_; }
    Rect bounds() const { return bounds_; }
    double fontSize() const { return fontSize_; }

private:
    std::vector<PlacedGlyph> glyphs_;
    Rect bounds_;
    double fontSize_ = 0;
};

} // namespace platform
