#pragma once

#include "framework/time/Time.h"
#include "platform/tween/TweenScheduler.h"

namespace app {

/// The two clocks of a run, each with the scheduler that it drives. The plain one times the fight; the scaled
/// one times the car's travel, which a boost speeds up.
struct RunClocks {
    static constexpr int PLAIN_SCALE_SLOTS = 1;
    static constexpr int SCALED_SCALE_SLOTS = 3;

    framework::Time time{PLAIN_SCALE_SLOTS};
    framework::Time timeScaled{SCALED_SCALE_SLOTS};
    platform::TweenScheduler scheduler;
    platform::TweenScheduler scaledScheduler;

    double now() const { return time.time(); }
    double deltaTime() const { return time.deltaTime(); }

    void advance(double seconds) {
        time.update(seconds);
        timeScaled.update(seconds);
        scheduler.advanceTime(time.deltaTime());
        scaledScheduler.advanceTime(timeScaled.deltaTime());
    }

    void pause() {
        time.pause();
        timeScaled.pause();
    }

    void resume() {
        time.resume();
        timeScaled.resume();
    }

    void purge() {
        scheduler.purge();
        scaledScheduler.purge();
    }

    /// Paused at time 0, with nothing scheduled.
    void reset() {
        purge();
        time.reset();
        timeScaled.reset();
    }
};

} // namespace app
