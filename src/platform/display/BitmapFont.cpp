/*
 * Reads a font's glyphs and kernings from XML in the constructor and then only answers lookups.
 * Metrics arrive in the page's pixels and are divided by its scale. A faulty definition throws, so
 * no half-read font comes into being.
 */
#include "platform/display/BitmapFont.h"

#include "platform/data/DataError.h"
#include "platform/display/RegionReader.h"

#include <cmath>

namespace platform {

namespace {

constexpr std::string_view SOURCE = "bitmap font";
constexpr double LARGEST_METRIC = 4096;

// The first character fills the upper 32 bits, so "AV" and "VA" have different keys.
std::uint64_t pairKey(char32_t first, char32_t second) {
    return std::uint64_t{first} << 32 | second;
}

double readMetric(const pugi::xml_node& element, const char* name, double scale) {
    const double pixels = element.attribute(name).as_double();
    // Negated so that NaN, which fails every comparison, is refused too. A missing attribute reads
    // as 0 and passes.
    if (!(std::abs(pixels) <= LARGEST_METRIC)) {
        throw DataError(std::string("absurd ") + name, SOURCE);
    }
    return pixels / scale;
}

} // namespace

BitmapFont::BitmapFont(const Texture& page, const pugi::xml_node& definition) {
    const pugi::xml_node root = definitionRoot(definition);
    const double scale = page.scale();
    size_ = readMetric(root, "size", scale);
    lineHeight_ = readMetric(root, "lineHeight", scale);
    // Tested after scaling: 2 pixels at a scale of 4 make 0.5 and are refused, as is a missing
    // attribute.
    if (size_ < 1 || lineHeight_ < 1) {
        throw DataError("it needs a size and a line height", SOURCE);
    }
    for (const pugi::xml_node& glyph : root.children("glyph")) {
        // A repeated id replaces the earlier glyph.
        glyphs_[glyph.attribute("id").as_uint()] = {
            readRegion(page, glyph, SOURCE),
            {readMetric(glyph, "xoffset", scale), readMetric(glyph, "yoffset", scale)},
            readMetric(glyph, "xadvance", scale)};
    }
    for (const pugi::xml_node& pair : root.children("kerning")) {
        kernings_[pairKey(pair.attribute("first").as_uint(), pair.attribute("second").as_uint())] =
            readMetric(pair, "amount", scale);
    }
}

const BitmapFont::Glyph* BitmapFont::glyph(char32_t character) const {
    const auto place = glyphs_.find(character);
    return place == glyphs_.end() ? nullptr : &place->second;
}

// A pair that is not listed gets 0, which leaves the advance unchanged.
double BitmapFont::kerning(char32_t first, char32_t second) const {
    const auto place = kernings_.find(pairKey(first, second));
    return place == kernings_.end() ? 0 : place->second;
}

} // namespace platform
