#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/TextLayout.h"

namespace platform {

/// UTF-8 text in a bitmap font, wrapped and aligned in a box; centred both ways at first.
///
/// The first line always shows, and no line is ever cut off: text that needs more lines than the box holds is
/// written smaller until it fits.
class TextField : public DisplayObject {
public:
    TextField(double width, double height, std::string_view text, TextFormat format);

    const std::string& text() const { return text_; }
    /// Allocates nothing for a short text, or one no longer than an earlier one.
    void setText(std::string_view text);

    const TextFormat& format() const { return format_; }
    void setFormat(TextFormat format);
    void setFontSize(double size);
    void setColor(Color color) { format_.color = color; }
    void setHAlign(HAlign align);
    void setVAlign(VAlign align);
    void setAlign(HAlign horizontal, VAlign vertical);
    /// Without wrapping, a line that is too long shrinks instead.
    void setWordWrap(bool wrap);

    /// The rectangle of the laid-out text, in the field's own space.
    Rect textBounds() const { return layout().bounds(); }
    /// The size at which the text is drawn: the format's, unless it had to shrink.
    double fittedFontSize() const { return layout().fontSize(); }

    double width() const override { return box_.size.width; }
    double height() const override { return box_.size.height; }
    void setWidth(double width) override;
    void setHeight(double height) override;

    Rect localBounds() const override { return {0, 0, box_.size.width, box_.size.height}; }
    void render(Batcher& batcher, const DrawState& state) override;

private:
    const TextLayout& layout() const;

    std::string text_;
    TextFormat format_;
    TextBox box_;
    mutable TextLayout layout_;
    mutable bool stale_ = true;
};

} // namespace platform
