/*
 * Moves numbers from their starting values to given ends over time and runs callbacks along the
 * way. A caller resets the tween first and then chains its settings, because reset wipes them.
 * After that advanceTime walks the clock through the delay and the runs: start reads the starting
 * values once, applyProgress writes the eased ones, and complete brings in the next tween.
 * Callbacks other than onComplete go through call; when it returns false the tween may no longer
 * exist, so its callers return without touching a member.
 */
#include "platform/tween/Tween.h"

#include "platform/display/DisplayObject.h"

#include <stdexcept>
#include <utility>

namespace platform {

namespace {

// A duration above zero keeps applyProgress from dividing by zero and makes each repeat use up
// some time.
constexpr double SHORTEST_SECONDS = 0.0001;
/// Steps that add up to the duration on paper must complete the tween, whatever the rounding.
constexpr double ROUNDING_SECONDS = 1e-9;

} // namespace

Property Property::of(double& variable) {
    // Lambdas without captures become plain function pointers, so nothing is allocated. The
    // variable must outlive its use here, since guard_ watches only the target.
    return {&variable, [](const void* self) { return *static_cast<const double*>(self); },
            [](void* self, double value) { *static_cast<double*>(self) = value; }};
}

Tween& Tween::reset(double seconds, Transition transition) {
    // The count lets call notice that a callback has restarted the tween.
    ++resets_;
    trackCount_ = 0;
    target_ = nullptr;
    guard_.reset();
    transition_ = transition;
    totalTime_ = std::max(SHORTEST_SECONDS, seconds);
    currentTime_ = progress_ = 0;
    repeatCount_ = 1;
    guarded_ = reverse_ = backwards_ = started_ = complete_ = false;
    next_ = nullptr;
    onStart_ = onUpdate_ = onRepeat_ = onComplete_ = nullptr;
    return *this;
}

Tween& Tween::reset(DisplayObject& target, double seconds, Transition transition) {
    // This clears target_ and guard_, so it has to come before they are set.
    reset(seconds, transition);
    target_ = &target;
    guard_ = target.weak_from_this();
    // An object still under construction has no owner yet; it can only be tweening itself.
    guarded_ = !guard_.expired();
    return *this;
}

Tween& Tween::animate(Property property, double end) {
    // The start value is a placeholder until start reads the real one. A seventh track makes at()
    // throw std::out_of_range.
    tracks_.at(trackCount_++) = {property, 0, end};
    return *this;
}

Tween& Tween::moveXTo(double x) {
    return animate(Property::of<&DisplayObject::x, &DisplayObject::setX>(target()), x);
}

Tween& Tween::moveYTo(double y) {
    return animate(Property::of<&DisplayObject::y, &DisplayObject::setY>(target()), y);
}

Tween& Tween::scaleTo(double scaleX, double scaleY) {
    animate(Property::of<&DisplayObject::scaleX, &DisplayObject::setScaleX>(target()), scaleX);
    return animate(Property::of<&DisplayObject::scaleY, &DisplayObject::setScaleY>(target()), scaleY);
}

Tween& Tween::rotateTo(double radians) {
    return animate(Property::of<&DisplayObject::rotation, &DisplayObject::setRotation>(target()), radians);
}

Tween& Tween::fadeTo(double alpha) {
    return animate(Property::of<&DisplayObject::alpha, &DisplayObject::setAlpha>(target()), alpha);
}

Tween& Tween::delay(double seconds) {
    // The delay is time before zero: after delay(0.5) the clock has to climb from -0.5 before
    // anything moves.
    currentTime_ = -seconds;
    return *this;
}

Tween& Tween::repeat(int count) {
    repeatCount_ = count;
    return *this;
}

Tween& Tween::reverse() {
    reverse_ = true;
    return *this;
}

Tween& Tween::then(Tween& next) {
    next_ = &next;
    return *this;
}

Tween& Tween::onStart(Callback callback) {
    onStart_ = std::move(callback);
    return *this;
}

Tween& Tween::onUpdate(Callback callback) {
    onUpdate_ = std::move(callback);
    return *this;
}

Tween& Tween::onRepeat(Callback callback) {
    onRepeat_ = std::move(callback);
    return *this;
}

Tween& Tween::onComplete(Callback callback) {
    onComplete_ = std::move(callback);
    return *this;
}

void Tween::advanceTime(double seconds) {
    if (complete_) {
        unschedule();
        return;
    }
    // One long step can cover several runs. With a duration of 1 and the clock at 0.9, a step of
    // 0.3 ends the run and carries 0.2 into the next.
    while (seconds > 0) {
        const double left = totalTime_ - currentTime_;
        const bool runEnds = seconds >= left - ROUNDING_SECONDS;
        currentTime_ = runEnds ? totalTime_ : currentTime_ + seconds;
        seconds -= left;
        if (currentTime_ <= 0 || (!started_ && !start())) {
            return;
        }
        applyProgress();
        if (!call(onUpdate_) || !runEnds) {
            return;
        }
        if (repeatCount_ == 1) {
            complete();
            return;
        }
        // A count of 3 goes to 2 and then 1, which is the last run. FOREVER is 0, and the maximum
        // holds it there.
        repeatCount_ = std::max(FOREVER, repeatCount_ - 1);
        backwards_ = reverse_ && !backwards_;
        currentTime_ = 0;
        if (!call(onRepeat_)) {
            return;
        }
    }
}

DisplayObject& Tween::target() const {
    if (!target_) {
        throw std::logic_error("This tween was reset without a target");
    }
    return *target_;
}

bool Tween::start() {
    // Set before the callback, so that a reset inside it, which clears the flag, is not
    // overwritten afterwards.
    started_ = true;
    if (!call(onStart_)) {
        return false;
    }
    // The target is checked before each track because an accessor may destroy it. Once it is gone
    // no track is touched, not even one on a plain variable.
    for (std::size_t i = 0; i < trackCount_ && !targetGone(); ++i) {
        tracks_[i].start = tracks_[i].property.get(tracks_[i].property.object);
    }
    return true;
}

void Tween::applyProgress() {
    const double ratio = currentTime_ / totalTime_;
    // A backward run feeds the curve mirrored time, so it retraces the forward run exactly.
    progress_ = ease(transition_, backwards_ ? 1 - ratio : ratio);
    for (std::size_t i = 0; i < trackCount_ && !targetGone(); ++i) {
        const Track& track = tracks_[i];
        // At full progress the end is written as given, since start + (end - start) can be off by
        // a rounding error.
        track.property.set(track.property.object,
                           progress_ == 1 ? track.end : track.start + progress_ * (track.end - track.start));
    }
}

void Tween::complete() {
    complete_ = true;
    // The scheduler is settled before the callback, which may reset or destroy this tween. Without
    // a scheduler the successor is not started.
    if (TweenScheduler* owner = scheduler()) {
        owner->remove(*this);
        if (next_) {
            owner->add(*next_);
        }
    }
    // The callback is moved to a local so that it survives the tween, and no member is used after
    // it runs.
    if (const Callback callback = std::exchange(onComplete_, nullptr)) {
        callback();
    }
}

/// Runs a callback out of harm's way. False if it destroyed, restarted or unscheduled the tween.
bool Tween::call(Callback& callback) {
    if (!callback) {
        return true;
    }
    const Lifeline::Watch self(lifeline_);
    const unsigned resetsBefore = resets_;
    const TweenScheduler* schedulerBefore = scheduler();
    // The function runs from a local, so a callback that destroys the tween or sets a new callback
    // does not destroy the code being run.
    Callback running = std::exchange(callback, nullptr);
    running();
    if (!self.alive() || resets_ != resetsBefore) {
        return false;
    }
    // The old function goes back only if the callback did not install another one meanwhile.
    if (!callback) {
        callback = std::move(running);
    }
    return scheduler() == schedulerBefore;
}

} // namespace platform
