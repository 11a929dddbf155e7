/*
 * Cuts a typeface into glyph bitmaps, packs them into one page with packAtlas and describes them
 * in XML with positions, offsets, advances and kerning. Glyphs and characters run in step by
 * index, whereas sprites and regions exist only for glyphs that have pixels. Style lengths are
 * multiplied by `scale`, so that page and definition are both in output pixels.
 */
#include "pack/graphics/BitmapFont.h"

#include "pack/graphics/Atlas.h"
#include "pack/graphics/Typeface.h"
#include "pack/support/XmlText.h"
#include "platform/data/Format.h"

#include <cmath>

namespace tools::pack {
namespace {

constexpr std::u32string_view BEYOND_ASCII = U"ÀÁÂÃÇÈÉÊÍÑÒÓÔÕÚÜàáâãçèéêíñòóôõúü¡¿ºª«»©°·×€£¥–—‘’“”…•−";
/// The no-break spaces of locale numbers, which fonts often lack. They are cut from the plain space.
constexpr std::u32string_view OTHER_SPACES = U"\u00A0\u202F";
/// Less than this, in design pixels, is not worth a kerning pair.
constexpr double SMALLEST_KERNING = 0.4;

std::u32string characterSet() {
    std::u32string characters;
    for (char32_t character = U' '; character <= U'~'; ++character)
        characters += character;
    return characters.append(BEYOND_ASCII).append(OTHER_SPACES);
}

// Only the picture and its advance come from the plain space; the XML still lists the character
// under its own id.
char32_t shapeOf(char32_t character) {
    return OTHER_SPACES.find(character) == OTHER_SPACES.npos ? character : U' ';
}

// Rounds to two decimals: 1.237 becomes 124 / 100 = 1.24.
void setNumbers(pugi::xml_node element, std::initializer_list<std::pair<const char*, double>> attributes) {
    for (const auto& [name, value] : attributes)
        element.append_attribute(name) = platform::format("%s", std::round(value * 100) / 100).c_str();
}

// Goes through ordered pairs, because "AV" and "VA" can need different amounts. Pairs left out are
// simply not in the XML.
void addKerning(pugi::xml_node font, const Typeface& typeface, double smallest) {
    const std::u32string characters = characterSet();
    for (const char32_t first : characters) {
        for (const char32_t second : characters) {
            if (const double amount = typeface.kerning(first, second); std::abs(amount) >= smallest)
                setNumbers(font.append_child("kerning"),
                           {{"first", first}, {"second", second}, {"amount", amount}});
        }
    }
}

} // namespace

BitmapFont makeBitmapFont(const Path& fontFile, const FontStyle& style, double scale) {
    const Typeface typeface(fontFile, style.em * scale);
    const std::u32string characters = characterSet();
    std::vector<Glyph> glyphs;
    std::vector<Sprite> sprites;
    for (const char32_t character : characters) {
        glyphs.push_back(typeface.render(shapeOf(character), style.outline * scale));
        // A blank glyph, such as a space, gets no sprite but stays in `glyphs`, because its
        // advance is still needed.
        if (glyphs.back().bitmap.width > 0)
            sprites.push_back({{}, glyphs.back().bitmap});
    }
    Atlas page = packAtlas(sprites, {.margin = 0}, fontFile.string());

    pugi::xml_document document;
    pugi::xml_node font = document.append_child("font");
    // Rounded once and used for both the attribute and each yoffset, so the two agree. A base of
    // 49 at scale 0.5 is 24.5 and becomes 25.
    const double base = std::round(style.base * scale);
    setNumbers(font,
               {{"size", style.size * scale}, {"lineHeight", style.lineHeight * scale}, {"base", base}});
    auto nextRegion = page.regions.begin();
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const Glyph& glyph = glyphs[i];
        // Moves on only for glyphs with pixels. The condition must match the one that filled
        // `sprites`, or later glyphs would get the wrong regions.
        const Region region = glyph.bitmap.width > 0 ? *nextRegion++ : Region{};
        // Half of the tracking goes before the glyph and the whole into its advance, which centres
        // it in the added room: 1.5 at scale 2 shifts it by 1.5 and advances by 3 more.
        setNumbers(font.append_child("glyph"), {{"id", characters[i]},
                                                {"x", region.x},
                                                {"y", region.y},
                                                {"width", region.width},
                                                {"height", region.height},
                                                {"xoffset", glyph.left + style.tracking * scale / 2},
                                                {"yoffset", base + glyph.top},
                                                {"xadvance", glyph.advance + style.tracking * scale}});
    }
    // The limit is in design pixels and kerning in output pixels, so at scale 2 it becomes 0.8.
    addKerning(font, typeface, SMALLEST_KERNING * scale);
    return {std::move(page.image), xmlBytes(document)};
}

} // namespace tools::pack
