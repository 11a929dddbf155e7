#pragma once

namespace platform {

/// Keeps frames on the beat of a frame rate. All times are in seconds, on any one clock.
class FramePacer {
public:
    /// Forgets the time that has passed, so that the next frame is due now and is a short one.
    void restart(double now) { lastFrame_ = nextFrame_ = now; }

    /// Zero or less when a frame is due.
    double timeToNextFrame(double now) const { return nextFrame_ - now; }

    /// Returns the time since the last frame. A frame that is a little late does not shift the beat, and
    /// those missed in a stall are not made up for.
    double beginFrame(double now, double frameRate) {
        const double period = 1 / frameRate;
        nextFrame_ = now - nextFrame_ > period ? now + period : nextFrame_ + period;
        const double passed = now - lastFrame_;
        lastFrame_ = now;
        return passed;
    }

private:
    double lastFrame_ = 0;
    double nextFrame_ = 0;
};

} // namespace platform
