/*
 * Keeps a text with its format and box, and lays it out only when the result is needed. Setters
 * that can move or resize glyphs just mark the layout stale; drawing, or asking for the text's
 * bounds or fitted size, then arranges it once and reuses it until the next such change.
 */
#include "platform/display/TextField.h"

#include "platform/display/Batcher.h"

namespace platform {

namespace {

constexpr std::size_t USUAL_TEXT_BYTES = 32;

} // namespace

TextField::TextField(double width, double height, std::string_view text, TextFormat format)
    : text_(text), format_(std::move(format)), box_{{width, height}} {
    // Later assignments reuse this room, so short texts need no new allocation.
    text_.reserve(USUAL_TEXT_BYTES);
}

void TextField::setText(std::string_view text) {
    // Setting the same text again in every frame costs a comparison, not a new layout.
    if (text != text_) {
        text_ = text;
        stale_ = true;
    }
}

void TextField::setFormat(TextFormat format) {
    format_ = std::move(format);
    stale_ = true;
}

void TextField::setFontSize(double size) {
    format_.size = size;
    stale_ = true;
}

void TextField::setHAlign(HAlign align) {
    setAlign(align, box_.vAlign);
}

void TextField::setVAlign(VAlign align) {
    setAlign(box_.hAlign, align);
}

void TextField::setAlign(HAlign horizontal, VAlign vertical) {
    box_.hAlign = horizontal;
    box_.vAlign = vertical;
    stale_ = true;
}

void TextField::setWordWrap(bool wrap) {
    box_.wordWrap = wrap;
    stale_ = true;
}

void TextField::setWidth(double width) {
    box_.size.width = width;
    stale_ = true;
}

void TextField::setHeight(double height) {
    box_.size.height = height;
    stale_ = true;
}

void TextField::render(Batcher& batcher, const DrawState& state) {
    for (const TextLayout::PlacedGlyph& glyph : layout().glyphs()) {
        // The colour is read here and not from the layout, so changing it leaves the layout valid.
        batcher.addImage(state, glyph.area, *glyph.texture, format_.color);
    }
}

const TextLayout& TextField::layout() const {
    if (stale_) {
        layout_.arrange(text_, format_, box_);
        stale_ = false;
    }
    return layout_;
}

} // namespace platform
