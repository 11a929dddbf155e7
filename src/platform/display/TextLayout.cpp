/*
 * Lays out text by measuring it in the font's own units and scaling the result to the box. A pen
 * walks the characters, and on top of it lines are taken off the text one by one, first to measure
 * the block and then to place its glyphs. Arranging repeats the measuring at smaller sizes until
 * the block fits or the smallest size is reached, and only then aligns and places it.
 */
#include "platform/display/TextLayout.h"

#include "platform/data/Utf8.h"

#include <limits>

namespace platform {

namespace {

constexpr std::size_t USUAL_GLYPHS = 32;
// Each try is 3% smaller: 20, then 19.4, then 18.818.
constexpr double SHRINK_STEP = 0.97;
// Shrinking stops at the first size that is not above this, so the last size may be slightly below
// it. A format that starts smaller is used as it is.
constexpr double SMALLEST_FONT_SIZE = 4;
// Absorbs rounding, so that a text exactly as wide as its room neither wraps nor shrinks.
constexpr double TOLERANCE = 0.01;
constexpr double UNLIMITED = std::numeric_limits<double>::infinity();

/// Scripts whose digits run from a zero upwards, and which a device's locale may write numbers in.
constexpr char32_t FOREIGN_ZEROS[] = {0x0660, 0x06f0, 0x0966, 0x09e6, 0x0f20, 0x1040, 0x1c50};

/// The nearest plain character to one that locales put into numbers.
char32_t plainForm(char32_t character) {
    for (const char32_t zero : FOREIGN_ZEROS) {
        // For example 0x0663 lies 3 above the zero 0x0660 and becomes '3'.
        if (character >= zero && character <= zero + 9) {
            return U'0' + (character - zero);
        }
    }
    switch (character) {
    case 0x066b: return U'.';
    case 0x066c: return U',';
    case 0x00a0:
    case 0x202f: return U' ';
    case 0x2212: return U'-';
    default: return character;
    }
}

/// Walks along a line, in the font's own units.
class Pen {
public:
    explicit Pen(const BitmapFont& font) : font_(font) {}

    /// Steps over a character, and gives its glyph if the font has one.
    const BitmapFont::Glyph* write(char32_t character) {
        const BitmapFont::Glyph* glyph = font_.glyph(character);
        // The font's own glyph comes first; the plain form only stands in for one it lacks.
        if (!glyph) {
            glyph = font_.glyph(plainForm(character));
        }
        // A character with no glyph at all leaves the pen where it was, and its neighbours are
        // kerned as if they were adjacent.
        if (glyph) {
            glyphStart_ = end_ + font_.kerning(previous_, character);
            end_ = glyphStart_ + glyph->advance;
            previous_ = character;
        }
        return glyph;
    }

    double glyphStart() const { return glyphStart_; }
    double end() const { return end_; }

private:
    const BitmapFont& font_;
    char32_t previous_ = 0;
    double glyphStart_ = 0;
    double end_ = 0;
};

struct Line {
    std::string_view text;
    double width = 0;
};

/// Takes the next line off `rest`. It breaks at spaces only, so a long word may overshoot `room`.
Line takeLine(std::string_view& rest, const BitmapFont& font, double room) {
    Pen pen(font);
    Line line;
    std::size_t resume = 0; // Where the next line starts if this one ends after `line`.
    for (std::size_t position = 0; position <= rest.size();) {
        const std::size_t start = position;
        // The end of the text counts as a line break, so the last word goes through the same check
        // as the others.
        const char32_t character = position < rest.size() ? utf8::next(rest, position) : U'\n';
        if (character == U' ' || character == U'\n') {
            // The first possible break is accepted however long the line is. This way each call
            // takes something off a text that is not empty, and the callers' loops end.
            if (resume > 0 && pen.end() > room + TOLERANCE) {
                break;
            }
            // The pen has not yet written the space, so the width leaves it out. With room for
            // only "ab" in "ab cd", the line is "ab", and "cd" remains for the next call.
            line = {rest.substr(0, start), pen.end()};
            resume = position;
            if (character == U'\n') {
                break;
            }
        }
        pen.write(character);
    }
    rest.remove_prefix(resume);
    return line;
}

struct Block {
    double width = 0;
    int lines = 0;
};

Block measureBlock(std::string_view text, const BitmapFont& font, double room) {
    Block block;
    // A final newline adds no line: "a\n" counts one, and "a\n\nb" counts three.
    while (!text.empty()) {
        block.width = std::max(block.width, takeLine(text, font, room).width);
        ++block.lines;
    }
    return block;
}

} // namespace

TextLayout::TextLayout() {
    glyphs_.reserve(USUAL_GLYPHS);
}

Size TextLayout::measure(std::string_view text, const TextFormat& format) {
    if (!format.font) {
        return {};
    }
    const Block block = measureBlock(text, *format.font, UNLIMITED);
    const double scale = format.size / format.font->size();
    return {block.width * scale, block.lines * format.font->lineHeight() * scale};
}

void TextLayout::arrange(std::string_view text, const TextFormat& format, const TextBox& box) {
    glyphs_.clear();
    bounds_ = {};
    fontSize_ = format.size;
    // Written this way round, the test also rejects NaN, which would fail both exits of the loop
    // below and keep it running.
    if (!format.font || !(format.size > 0)) {
        return;
    }
    const BitmapFont& font = *format.font;

    double scale = 0;
    double room = 0;
    Block block;
    for (;; fontSize_ *= SHRINK_STEP) {
        scale = fontSize_ / font.size();
        // The box is converted to font units: 100 wide at scale 0.5 gives a room of 200. Each
        // smaller size therefore breaks the lines anew.
        room = box.wordWrap ? box.size.width / scale : UNLIMITED;
        block = measureBlock(text, font, room);
        bounds_.width = block.width * scale;
        bounds_.height = block.lines * font.lineHeight() * scale;
        // A single line need only fit the width; the height counts from the second line on.
        const bool fits = bounds_.width <= box.size.width + TOLERANCE &&
                          (block.lines <= 1 || bounds_.height <= box.size.height + TOLERANCE);
        if (fits || fontSize_ <= SMALLEST_FONT_SIZE) {
            break;
        }
    }
    bounds_.x = (box.size.width - bounds_.width) * leadingShare(box.hAlign);
    bounds_.y = (box.size.height - bounds_.height) * leadingShare(box.vAlign);

    // Uses the font and room of the last measurement, so the lines break exactly as they were
    // counted. Each is then aligned by its own width.
    for (double top = bounds_.y; !text.empty(); top += font.lineHeight() * scale) {
        const Line line = takeLine(text, font, room);
        const double left = (box.size.width - line.width * scale) * leadingShare(box.hAlign);
        Pen pen(font);
        for (std::size_t position = 0; position < line.text.size();) {
            const BitmapFont::Glyph* glyph = pen.write(utf8::next(line.text, position));
            // A glyph without a picture moves the pen but is not placed.
            if (glyph && glyph->texture.width() > 0) {
                glyphs_.push_back(
                    {&glyph->texture,
                     {left + (pen.glyphStart() + glyph->offset.x) * scale, top + glyph->offset.y * scale,
                      glyph->texture.width() * scale, glyph->texture.height() * scale}});
            }
        }
    }
}

} // namespace platform
