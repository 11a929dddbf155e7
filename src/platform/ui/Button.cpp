/*
 * Draws a button from a skin per look, an icon and a label, and turns touches into
 * EVENT_TRIGGERED. Setters that affect size or placement store the value and call invalidate,
 * while measure and layout do the work through the shared measureContent. Touches and selection go
 * through show instead, which only switches the visible skin. The current look and the id of the
 * pressing touch are the state that links touch handling with layout, which clears both when the
 * button is disabled.
 */
#include "platform/ui/Button.h"

#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/display/Touch.h"
#include "platform/ui/SlicedImage.h"

#include <utility>

namespace platform {

namespace {

/// A label that has to shrink keeps this far from the edges of the skin.
constexpr double SKIN_MARGIN = 10;

} // namespace

Button::Button() : label_(add<TextField>(0, 0, "", TextFormat{})) {
    label_->setWordWrap(false);
    label_->setTouchable(false);
    listen(*this, EVENT_TOUCH, [this](const Touch& touch) { onTouch(touch); });
}

void Button::setSkin(Look look, DisplayObjectPtr skin) {
    DisplayObjectPtr& slot = skins_[static_cast<std::size_t>(look)];
    const DisplayObjectPtr old = std::exchange(slot, std::move(skin));
    // One object may serve several looks, so it stays a child as long as another slot still holds
    // it.
    if (old && std::find(skins_.begin(), skins_.end(), old) == skins_.end()) {
        removeChild(*old);
    }
    // The natural size is read before layout stretches the skin. Setting the same UP skin again
    // skips this, because by then it may have the button's size.
    if (look == Look::UP && slot != old) {
        skinSize_ = slot ? Size{slot->width(), slot->height()} : Size{};
    }
    if (slot) {
        slot->setTouchable(false);
        // Index 0 puts the skin behind the icon and the label.
        addChildAt(slot, 0);
    }
    invalidate();
}

void Button::setSkin(Look look, const Texture& texture) {
    setSkin(look, std::make_shared<Image>(texture));
}

void Button::setSkin(Look look, const SlicedTexture& slices) {
    setSkin(look, std::make_shared<SlicedImage>(slices));
}

DisplayObject* Button::skin(Look look) const {
    return skins_[static_cast<std::size_t>(look)].get();
}

void Button::setIcon(DisplayObjectPtr icon) {
    if (icon_ && icon_ != icon) {
        removeChild(*icon_);
    }
    icon_ = std::move(icon);
    if (icon_) {
        icon_->setTouchable(false);
        addChild(icon_);
        addChild(label_);
    }
    invalidate();
}

void Button::setIcon(const Texture& texture) {
    setIcon(std::make_shared<Image>(texture));
}

void Button::setIconPosition(IconPosition position) {
    iconPosition_ = position;
    invalidate();
}

const std::string& Button::label() const {
    return label_->text();
}

void Button::setLabel(std::string_view label) {
    // Setting the same text again costs no new layout.
    if (label != label_->text()) {
        label_->setText(label);
        invalidate();
    }
}

void Button::setLabelFormat(TextFormat format) {
    label_->setFormat(std::move(format));
    invalidate();
}

void Button::setGap(double gap) {
    gap_ = gap;
    invalidate();
}

void Button::setPadding(const Padding& padding) {
    padding_ = padding;
    invalidate();
}

void Button::setAlign(HAlign horizontal, VAlign vertical) {
    hAlign_ = horizontal;
    vAlign_ = vertical;
    invalidate();
}

void Button::setMinWidth(double width) {
    minWidth_ = width;
    invalidate();
}

void Button::setIconOffset(Point offset) {
    iconOffset_ = offset;
    invalidate();
}

void Button::setLabelOffset(Point offset) {
    labelOffset_ = offset;
    invalidate();
}

void Button::setSelected(bool selected) {
    selected_ = selected;
    // The look stays as it is, but the skin chosen for it can depend on the selection.
    show(look_);
}

Size Button::measure() const {
    // The width is the largest of three claims: a skin of 100, a minimum of 0 and content of 80
    // with a padding of 15 on each side give 110.
    const Size content = measureContent().whole;
    return {std::max({skinSize_.width, minWidth_, content.width + padding_.left + padding_.right}),
            std::max(skinSize_.height, content.height + padding_.top + padding_.bottom)};
}

void Button::layout() {
    for (const DisplayObjectPtr& each : skins_) {
        if (each) {
            each->setSize(width(), height());
        }
    }
    // Disabling drops a press in progress, so releasing that touch after the button is enabled
    // again triggers nothing.
    if (!isEnabled()) {
        touchId_.reset();
        look_ = Look::UP;
    }
    show(look_);
    layoutContent();
}

void Button::setStage(Stage* stage) {
    // A press does not carry over when the button joins or leaves a stage.
    touchId_.reset();
    show(Look::UP);
    Control::setStage(stage);
}

Button::Content Button::measureContent() const {
    Content content;
    if (icon_) {
        const Rect area = icon_->bounds();
        content.icon = {area.width, area.height};
    }
    content.label = TextLayout::measure(label_->text(), label_->format());
    const bool stacked = iconPosition_ == IconPosition::TOP;
    // The gap counts only when there is both an icon and a label with some width, so either one
    // alone is aligned without it.
    const double gap = icon_ && content.label.width > 0 ? gap_ : 0;

    // A skin that does not stretch well sets the width just as the caller would.
    const bool plainSkin = dynamic_cast<const Image*>(skin(Look::UP)) != nullptr;
    // This relies on explicitWidth and the skin's natural size, not on the current width, so
    // measuring does not depend on an earlier layout.
    if (explicitWidth() || plainSkin) {
        const double margin = skin(Look::UP) ? SKIN_MARGIN : 0;
        // The larger of margin and padding applies on each side. With an explicit width of 200, a
        // skin, a padding of 4, an icon of 30 to the left and a gap of 6, the room is 200 - 10 -
        // 10 - 36 = 144, and a label of 180 is cut to that.
        const double room = explicitWidth().value_or(std::max(skinSize_.width, minWidth_)) -
                            std::max(margin, padding_.left) - std::max(margin, padding_.right) -
                            (stacked ? 0 : content.icon.width + gap);
        // The label is only ever narrowed, and when no room is left its width becomes 0, not
        // negative.
        content.label.width = std::clamp(room, 0.0, content.label.width);
    }
    if (stacked) {
        content.whole = {std::max(content.icon.width, content.label.width),
                         content.icon.height + gap + content.label.height};
    } else {
        content.whole = {content.icon.width + gap + content.label.width,
                         std::max(content.icon.height, content.label.height)};
    }
    return content;
}

void Button::layoutContent() {
    const Content content = measureContent();
    // The free space inside the padding is split by leadingShare. With a width of 200, a padding
    // of 10 on each side, a size of 100 and a share of 0.5, x is 10 + 80 * 0.5 = 50.
    const auto aligned = [&](Size size) {
        return Point{
            padding_.left + (width() - padding_.left - padding_.right - size.width) * leadingShare(hAlign_),
            padding_.top + (height() - padding_.top - padding_.bottom - size.height) * leadingShare(vAlign_)};
    };
    const Point start = aligned(content.whole);
    Point iconAt = aligned(content.icon);
    Point labelAt = aligned(content.label);
    if (iconPosition_ == IconPosition::TOP) {
        // When stacked, only y comes from the block as a whole; the icon and the label each keep
        // their own horizontal alignment.
        iconAt.y = start.y;
        labelAt.y = start.y + content.whole.height - content.label.height;
    } else {
        const bool iconFirst = iconPosition_ == IconPosition::LEFT;
        // Side by side, the two sit at opposite ends of the block, which leaves exactly the gap
        // between them.
        iconAt.x = start.x + (iconFirst ? 0 : content.whole.width - content.icon.width);
        labelAt.x = start.x + (iconFirst ? content.whole.width - content.label.width : 0);
        const double middle = start.y + content.whole.height / 2;
        iconAt.y = middle - content.icon.height / 2;
        labelAt.y = middle - content.label.height / 2;
    }

    label_->setSize(content.label.width, content.label.height);
    label_->setPosition(labelAt + labelOffset_);
    if (icon_) {
        const Rect area = icon_->bounds();
        // The icon's bounds need not begin at its position, so it is moved by the difference. With
        // position 50, bounds from 40 and a goal of 12, the new position is 22 and the bounds
        // begin at 12, before the offset.
        icon_->setPosition(icon_->position() + iconAt + iconOffset_ - Point{area.x, area.y});
    }
}

void Button::onTouch(const Touch& touch) {
    // While one touch holds the button, events of any other touch are ignored.
    if (!isEnabled() || (touchId_ && touch.id != touchId_)) {
        return;
    }
    // A claimed touch counts as outside, so it can neither show the button pressed nor trigger it.
    const bool inside = !touch.claimed && touchArea().contains(globalToLocal(touch.position));
    switch (touch.phase) {
    case TouchPhase::HOVER: show(Look::HOVER); break;
    case TouchPhase::HOVER_ENDED: show(Look::UP); break;
    case TouchPhase::BEGAN: touchId_ = touch.id; [[fallthrough]];
    case TouchPhase::MOVED:
    // A touch that began elsewhere and slides over the button has set no touchId_, so it does not
    // press it. Sliding off shows UP but keeps the id, so coming back presses again.
    case TouchPhase::STATIONARY: show(touchId_ && inside ? Look::DOWN : Look::UP); break;
    case TouchPhase::ENDED:
        show(Look::UP);
        // The id is cleared first, whatever the other conditions say, so the press is already over
        // when listeners run.
        if (std::exchange(touchId_, std::nullopt) && inside && showing()) {
            dispatch(EVENT_TRIGGERED);
        }
        break;
    }
}

void Button::show(Look look) {
    // The look is remembered even if another skin stands in for it, so layout and setSelected can
    // choose afresh.
    look_ = look;
    const DisplayObject* shown = nullptr;
    if (!isEnabled()) {
        shown = skin(Look::DISABLED);
    } else if (look == Look::DOWN || (look == Look::HOVER && !selected_)) {
        shown = skin(look);
    }
    if (!shown && selected_) {
        shown = skin(Look::SELECTED);
    }
    for (const DisplayObjectPtr& each : skins_) {
        if (each) {
            // Comparing objects instead of slots keeps a skin visible when several looks share it.
            each->setVisible(each.get() == (shown ? shown : skin(Look::UP)));
        }
    }
}

} // namespace platform
