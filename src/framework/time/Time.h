#pragma once

#include "platform/tween/Tween.h"

namespace framework {

/// A clock that is advanced by hand and scales each step by the product of its slots. It starts paused.
class Time final {
public:
    explicit Time(int scales = 0) : slots_(static_cast<std::size_t>(scales)) {}

    /// Back to 0 and paused, with every slot at 1 and no easing under way.
    void reset();

    double time() const { return time_; }
    void setTime(double time) { time_ = time; }
    /// The scaled step of the last update that ran.
    double deltaTime() const { return deltaTime_; }

    double getScale(int id) const { return slots_[id].scale; }
    /// Leaves an easing of the slot running.
    void setScale(int id, double value) { slots_[id].scale = value; }
    /// Eases the slot over unscaled seconds of running time, in place of any easing under way.
    void scale(int id, double factor, double easeTime = 0,
               platform::Transition transition = platform::Transition::LINEAR);

    bool paused() const { return paused_; }
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }

    void update(double seconds);

private:
    struct Slot {
        double scale = 1;
        platform::Tween easing;
    };

    double time_ = 0;
    double deltaTime_ = 0;
    bool paused_ = true;
    platform::TweenScheduler scheduler_;
    std::vector<Slot> slots_;
};

} // namespace framework
