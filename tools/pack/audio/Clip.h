#pragma once

#include <cstddef>
#include <vector>

namespace tools::pack {

/// Audio being worked on. Levels are in decibels below full scale.
struct Clip {
    static constexpr int RATE = 44100;

    int channels = 1;
    /// Interleaved by channel.
    std::vector<float> samples;

    double seconds() const;
    double peakLevel() const;
    /// The RMS level of the loudest stretch of this length.
    double loudness(double windowSeconds) const;

    void amplify(double decibels);
    /// Adds `other`, which has as many channels, growing as needed.
    void mixIn(const Clip& other, double startSeconds);
    /// Cuts the start up to where it first reaches `level`.
    void trimHead(double level);
    /// Cuts the end where it has fallen below `level` for good, and fades into the cut.
    void trimTail(double level);
    /// Cuts to length and mixes what rang on past the end into the start, so that it repeats seamlessly.
    void foldIntoLoop(double loopSeconds);

private:
    std::size_t samplesIn(double duration) const;
};

} // namespace tools::pack
