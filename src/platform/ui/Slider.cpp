/*
 * Holds a value within a range and shows it as the place of a thumb along a track. Touches on the
 * thumb drag it, and touches elsewhere move the value by a page; both go through moveByPlayer(),
 * which alone reports a change, so setValue() from code stays silent.
 */
#include "platform/ui/Slider.h"

#include "platform/display/Touch.h"
#include "platform/ui/Button.h"

#include <cmath>

namespace platform {

Slider::Slider() : thumb_(add<Button>()) {
    listen(*this, EVENT_TOUCH, [this](const Touch& touch) { onTouch(touch); });
}

void Slider::setTrackSkin(DisplayObjectPtr skin) {
    if (track_) {
        removeChild(*track_);
    }
    track_ = std::move(skin);
    // Remembered because layout() stretches the track, and measure() needs its first size.
    trackSize_ = {track_->width(), track_->height()};
    addChildAt(track_, 0);
    invalidate();
}

void Slider::setThumbSkins(DisplayObjectPtr up, DisplayObjectPtr down) {
    thumb_->setSkins(up, down);
    invalidate();
}

void Slider::setRange(double minimum, double maximum) {
    minimum_ = minimum;
    maximum_ = std::max(minimum, maximum);
    setValue(value_);
}

void Slider::setValue(double value) {
    // Steps count from 0, not from the minimum, and clamping comes last: with a step of 10 and a
    // range of 5 to 95, 96 rounds to 100 and ends at 95.
    value_ = std::clamp(step_ > 0 ? std::round(value / step_) * step_ : value, minimum_, maximum_);
    invalidate();
}

Size Slider::measure() const {
    return {std::max(trackSize_.width, thumb_->width()), std::max(trackSize_.height, thumb_->height())};
}

void Slider::layout() {
    if (track_) {
        track_->setWidth(width());
        track_->setY((height() - trackSize_.height) / 2);
    }
    const double share = maximum_ > minimum_ ? (value_ - minimum_) / (maximum_ - minimum_) : 0;
    thumb_->setPosition(share * travel(), (height() - thumb_->height()) / 2);
}

void Slider::onTouch(const Touch& touch) {
    if (!isEnabled()) {
        return;
    }
    const double x = globalToLocal(touch.position).x;
    if (touch.target != thumb_.get()) {
        if (touch.phase == TouchPhase::BEGAN) {
            moveByPlayer(value_ + (x < thumb_->x() ? -page_ : page_));
        }
    } else if (touch.phase == TouchPhase::BEGAN) {
        grip_ = x - thumb_->x();
    } else if (touch.phase == TouchPhase::MOVED && travel() > 0) {
        // Inverts layout(): a thumb at 50 of a travel of 200 means 25 in a range of 0 to 100.
        moveByPlayer(minimum_ + (x - grip_) / travel() * (maximum_ - minimum_));
    }
}

void Slider::moveByPlayer(double value) {
    const double before = value_;
    setValue(value);
    // Compares after rounding and clamping, so a drag within one step reports nothing.
    if (value_ != before) {
        dispatch(EVENT_CHANGE);
    }
}

double Slider::travel() const {
    return width() - thumb_->width();
}

} // namespace platform
