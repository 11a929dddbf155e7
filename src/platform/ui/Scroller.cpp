/*
 * Turns touches, the wheel, the bar and timed requests into one scroll position, which moveTo()
 * applies to the content and the bar and then reports. A touch waits as a Drag until dragTo() sees
 * it travel far enough; on release its velocity passes to coast(), which onEnterFrame() runs until
 * the content rests. Requested scrolls run as a tween on the scroller's own scheduler, advanced by
 * the same frames. Handlers may call back in while an event is dispatched, so state is set before
 * events go out.
 */
#include "platform/ui/Scroller.h"

#include "platform/display/Touch.h"

#include <cmath>

namespace platform {

namespace {

/// How much of a drag beyond an end the content follows.
constexpr double ELASTICITY = 0.35;
/// Rates, per second, at which things decay.
constexpr double FRICTION = 3;
constexpr double EDGE_BRAKE = 25;
constexpr double SPRING = 12;
constexpr double VELOCITY_MEMORY = 30;
constexpr double BAR_FADE = 4;
/// Units a second below which a throw is over, and above which a touch only catches the moving content.
constexpr double RESTING_SPEED = 15;
constexpr double CATCHING_SPEED = 250;
constexpr double RESTING_DISTANCE = 0.5;
constexpr double WHEEL_STEP = 90;

} // namespace

// content_ is made inside view_, so view_ has to be declared, and thus initialised, before it.
Scroller::Scroller(Axis axis) : axis_(axis), view_(add<Container>()), content_(view_->add<Container>()) {
    setReceivesFrames(true);
    listen(*this, EVENT_TOUCH, [this](Touch& touch) { onTouch(touch); });
    listen(*this, EVENT_WHEEL, [this](double notches) { jumpByPlayer(position_ + notches * WHEEL_STEP); });
}

void Scroller::setClipContent(bool clip) {
    clip_ = clip;
    invalidate();
}

void Scroller::setScrollBar(std::shared_ptr<ScrollBar> bar) {
    if (bar_) {
        bar_->dispose();
    }
    bar_ = std::move(bar);
    addChild(bar_);
    listen(*bar_, EVENT_THUMB_DRAGGED, [this](double position) { jumpByPlayer(position); });
    // Repeats the current mode so that the new bar gets its touchability and alpha, and is laid
    // out.
    setMouseMode(mouseMode_);
}

void Scroller::setMouseMode(bool mouseMode) {
    mouseMode_ = mouseMode;
    if (bar_) {
        bar_->setTouchable(mouseMode);
        bar_->setAlpha(mouseMode ? 1 : 0);
    }
    invalidate();
}

double Scroller::maxScrollPosition() const {
    return std::max(0.0, contentLength() - viewLength());
}

void Scroller::setScrollPosition(double position) {
    stopScrolling();
    moveTo(clamped(position));
}

void Scroller::scrollTo(double position, double seconds) {
    scrollToward([position] { return position; }, seconds);
}

void Scroller::scrollToward(std::function<double()> destination, double seconds) {
    stopScrolling();
    // A scroll with nowhere to go gets no duration but still completes through the tween. Before
    // the view has a length, nothing counts as arrived.
    const bool arrived = viewLength() > 0 && std::abs(clamped(destination()) - position_) < RESTING_DISTANCE;
    glide_.reset(arrived ? 0 : seconds, Transition::EASE_OUT)
        .onUpdate([this, from = position_, to = std::move(destination)] {
            moveTo(from + (clamped(to()) - from) * glide_.progress());
        })
        .onComplete([this] { dispatch(EVENT_SCROLL_COMPLETE); });
    scheduler_.add(glide_);
}

void Scroller::stopScrolling() {
    glide_.unschedule();
    drag_.reset();
    coasting_ = false;
    velocity_ = 0;
    // A drag or throw may have left the content beyond an end; this brings it back into range.
    moveTo(clamped(position_));
}

void Scroller::layout() {
    view_->setClipRect(clip_ ? std::optional(localBounds()) : std::nullopt);
    if (bar_) {
        const double thickness = bar_->thickness();
        const bool horizontal = axis_ == Axis::HORIZONTAL;
        bar_->setPosition(horizontal ? Point{0, height() - thickness} : Point{width() - thickness, 0});
        bar_->setSize(horizontal ? width() : thickness, horizontal ? thickness : height());
    }
    // A drag or throw may stay beyond an end through a layout; otherwise the position is clamped,
    // as when the content has become shorter.
    moveTo(drag_ || coasting_ ? position_ : clamped(position_));
}

void Scroller::onEnterFrame(double seconds) {
    const bool dragging = drag_ && drag_->moving;
    if (bar_ && !mouseMode_) {
        bar_->setAlpha(dragging || coasting_ ? 1 : bar_->alpha() - BAR_FADE * seconds);
    }
    if (dragging && seconds > 0) {
        const double latest = (position_ - lastFramePosition_) / seconds;
        // Smooths the speed over recent frames, independent of their length: after 1/60 s the old
        // value keeps a weight of exp(-0.5), about 0.61.
        velocity_ = latest + (velocity_ - latest) * std::exp(-VELOCITY_MEMORY * seconds);
    } else if (coasting_) {
        coast(seconds);
    }
    lastFramePosition_ = position_;
    scheduler_.advanceTime(seconds);
}

void Scroller::setStage(Stage* stage) {
    // Forgets the touch, since a drag left behind would make onTouch() refuse the next one as a
    // second finger.
    drag_.reset();
    Control::setStage(stage);
}

void Scroller::onTouch(Touch& touch) {
    const double finger = along(axis_, globalToLocal(touch.position));
    if (touch.phase == TouchPhase::BEGAN) {
        const bool byMouse = mouseMode_ && touch.id == MOUSE_TOUCH_ID;
        if (drag_ || !isEnabled() || byMouse || (bar_ && bar_->contains(*touch.target))) {
            return;
        }
        // Catching a fast throw makes the touch a drag at once, without the usual distance. A
        // slower one loses its velocity but keeps coasting_, so the next coast() settles it and
        // reports completion.
        const bool catches = coasting_ && std::abs(velocity_) > CATCHING_SPEED;
        touch.claimed = touch.claimed || catches;
        drag_ = Drag{touch.id, finger, position_, catches};
        coasting_ = coasting_ && !catches;
        velocity_ = 0;
    } else if (drag_ && drag_->touchId == touch.id) {
        if (touch.phase == TouchPhase::MOVED) {
            dragTo(touch, finger);
        } else if (touch.phase == TouchPhase::ENDED) {
            release();
        }
    }
}

void Scroller::dragTo(Touch& touch, double finger) {
    if (!drag_->moving) {
        const double travel = finger - drag_->anchor;
        if (std::abs(travel) < DRAG_DISTANCE) {
            return;
        }
        // Moves the anchor by the threshold so that the content does not jump: from 100 to a
        // finger at 118 the anchor becomes 115, and the content moves by 3. The origin is read
        // afresh because coasting may have moved it.
        drag_ = Drag{touch.id, drag_->anchor + std::copysign(DRAG_DISTANCE, travel), position_, true};
        touch.claimed = true;
        coasting_ = false;
        glide_.unschedule();
        dispatch(EVENT_BEGIN_INTERACTION);
        // A handler may have called stopScrolling(), which clears the drag.
        if (!drag_) {
            return;
        }
    }
    const double wanted = drag_->origin + drag_->anchor - finger;
    // With a maximum of 500, a wanted position of 540 shows as 514.
    moveTo(clamped(wanted) + (wanted - clamped(wanted)) * ELASTICITY);
}

void Scroller::release() {
    // A touch that never became a drag leaves a spring back to the edge running.
    coasting_ = coasting_ || drag_->moving;
    drag_.reset();
}

void Scroller::jumpByPlayer(double position) {
    if (isEnabled()) {
        dispatch(EVENT_BEGIN_INTERACTION);
        setScrollPosition(position);
    }
}

void Scroller::coast(double seconds) {
    const double position = position_ + velocity_ * seconds;
    // Only the part beyond an end shrinks: 20 too far becomes about 16.4 after 1/60 s. Any
    // overshoot also switches the velocity to the stronger brake.
    const double overshoot = (position - clamped(position)) * std::exp(-SPRING * seconds);
    velocity_ *= std::exp(-(overshoot == 0 ? FRICTION : EDGE_BRAKE) * seconds);
    coasting_ = std::abs(velocity_) > RESTING_SPEED || std::abs(overshoot) > RESTING_DISTANCE;
    if (coasting_) {
        moveTo(clamped(position) + overshoot);
    } else {
        velocity_ = 0;
        moveTo(clamped(position));
        dispatch(EVENT_SCROLL_COMPLETE);
    }
}

void Scroller::moveTo(double position) {
    if (disposed()) {
        return;
    }
    const bool changed = position != position_;
    position_ = position;
    content_->setPosition(axis_ == Axis::HORIZONTAL ? Point{-position, 0} : Point{0, -position});
    if (bar_) {
        bar_->show(position, maxScrollPosition(), viewLength());
    }
    // Runs even when the position is the same, since the size or the content may have changed;
    // only the event depends on a move.
    layoutContent();
    if (changed) {
        dispatch(EVENT_SCROLL);
    }
}

double Scroller::clamped(double position) const {
    return std::clamp(position, 0.0, maxScrollPosition());
}

} // namespace platform
