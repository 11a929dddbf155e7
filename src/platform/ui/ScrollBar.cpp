/*
 * Sizes and places a thumb from the numbers given to show(), and turns touches back into scroll
 * positions. A drag does not move the thumb itself: it dispatches the wanted position, and the
 * thumb follows once the owner calls show() again. Touches rely on the thumb's start, length and
 * travel as the last layout() left them.
 */
#include "platform/ui/ScrollBar.h"

#include "platform/display/Touch.h"

namespace platform {

ScrollBar::ScrollBar(Axis axis, DisplayObjectPtr thumb, double thickness, double margin)
    : axis_(axis), thumb_(std::move(thumb)), thickness_(thickness), margin_(margin),
      shortestThumb_(along(axis, {thumb_->width(), thumb_->height()})) {
    addChild(thumb_);
    listen(*this, EVENT_TOUCH, [this](const Touch& touch) { onTouch(touch); });
}

void ScrollBar::show(double position, double maxPosition, double viewLength) {
    position_ = position;
    maxPosition_ = maxPosition;
    viewLength_ = viewLength;
    invalidate();
}

void ScrollBar::layout() {
    thumb_->setVisible(maxPosition_ > 0);
    if (maxPosition_ <= 0) {
        travel_ = 0;
        return;
    }
    const double track = along(axis_, {width(), height()}) - 2 * margin_;
    // The thumb takes the view's share of the content: a track of 200, a view of 300 and a maximum
    // of 100 give 150, and a travel of 50.
    thumbLength_ = std::max(shortestThumb_, track * viewLength_ / (viewLength_ + maxPosition_));
    travel_ = std::max(0.0, track - thumbLength_);
    thumbStart_ = margin_ + travel_ * std::clamp(position_ / maxPosition_, 0.0, 1.0);
    if (axis_ == Axis::HORIZONTAL) {
        thumb_->setWidth(thumbLength_);
        thumb_->setPosition(thumbStart_, (thickness_ - thumb_->height()) / 2);
    } else {
        thumb_->setHeight(thumbLength_);
        thumb_->setPosition((thickness_ - thumb_->width()) / 2, thumbStart_);
    }
}

void ScrollBar::onTouch(const Touch& touch) {
    if (travel_ <= 0 || (touch.phase != TouchPhase::BEGAN && touch.phase != TouchPhase::MOVED)) {
        return;
    }
    const double finger = along(axis_, globalToLocal(touch.position));
    if (touch.phase == TouchPhase::BEGAN) {
        const bool onThumb = finger >= thumbStart_ && finger <= thumbStart_ + thumbLength_;
        // A thumb held off its start keeps that distance while dragged; a touch on the bare track
        // centres the thumb on the finger.
        grip_ = onThumb ? finger - thumbStart_ : thumbLength_ / 2;
    }
    dispatch(EVENT_THUMB_DRAGGED, (finger - grip_ - margin_) / travel_ * maxPosition_);
}

} // namespace platform
