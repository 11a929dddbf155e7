/*
 * Advances a clock by scaled steps, while the easings of its scales follow the unscaled ones.
 */
#include "framework/time/Time.h"

#include "platform/core/Reversed.h"

namespace framework {

void Time::reset() {
    time_ = 0;
    deltaTime_ = 0;
    paused_ = true;
    scheduler_.purge();
    for (Slot& slot : slots_) {
        slot.scale = 1;
    }
}

void Time::scale(int id, double factor, double easeTime, platform::Transition transition) {
    Slot& slot = slots_[id];
    // A running easing would otherwise overwrite the new factor.
    slot.easing.unschedule();
    if (easeTime == 0) {
        slot.scale = factor;
    } else {
        scheduler_.add(
            slot.easing.reset(easeTime, transition).animate(platform::Property::of(slot.scale), factor));
    }
}

void Time::update(double seconds) {
    if (paused_) {
        return;
    }
    deltaTime_ = seconds;
    // With two slots at 0.5, a step of 0.1 becomes 0.025.
    for (const Slot& slot : platform::reversed(slots_)) {
        deltaTime_ *= slot.scale;
    }
    time_ += deltaTime_;
    // Unscaled, so a slot at 0 can still be eased up again.
    scheduler_.advanceTime(seconds);
}

} // namespace framework
