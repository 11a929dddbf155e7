#pragma once

#include "app/gameplay/RunContext.h"

namespace app {

/// Keeps a kind of sound from playing too often: after each one there is a silence of random length.
class SoundRation {
public:
    SoundRation(double minGapSeconds, double maxGapSeconds)
        : minGap_(minGapSeconds), maxGap_(maxGapSeconds) {}

    /// Plays one of the sounds, unless the silence still lasts.
    void play(const RunContext& run, const std::vector<int>& soundIds) {
        if (run.clocks.now() >= nextTime_) {
            run.playAnyOf(soundIds);
            nextTime_ = run.clocks.now() + run.random.between(minGap_, maxGap_);
        }
    }

    void reset() { nextTime_ = 0; }

private:
    double minGap_;
    double maxGap_;
    double nextTime_ = 0;
};

} // namespace app
