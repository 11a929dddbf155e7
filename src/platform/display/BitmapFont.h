#pragma once

#include "platform/display/Color.h"
#include "platform/display/Texture.h"

#include <unordered_map>

namespace pugi {
class xml_node;
}

namespace platform {

/// Glyph pictures with their metrics, all in design units at the font's own size.
class BitmapFont {
public:
    struct Glyph {
        Texture texture;
        Point offset; ///< From the pen, at the top of the line.
        double advance = 0;
    };

    /// Reads `<font size lineHeight><glyph id x y width height xoffset yoffset xadvance/><kerning first
    /// second amount/></font>`, given in the page's pixels, from the element or its document. Throws
    /// DataError for a faulty one.
    BitmapFont(const Texture& page, const pugi::xml_node& definition);

    double size() const { return size_; }
    double lineHeight() const { return lineHeight_; }
    /// Null for a character that the font lacks.
    const Glyph* glyph(char32_t character) const;
    double kerning(char32_t first, char32_t second) const;

private:
    double size_;
    double lineHeight_;
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::unordered_map<std::uint64_t, double> kernings_;
};

/// How a text is written.
struct TextFormat {
    std::shared_ptr<const BitmapFont> font;
    double size = 0;
    Color color = WHITE;
};

} // namespace platform
