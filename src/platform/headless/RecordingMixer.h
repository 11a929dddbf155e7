#pragma once

#include "platform/runtime/SilentMixer.h"

#include <map>
#include <vector>

namespace platform {

/// A silent mixer that remembers what it was asked to play, without allocating to do so.
class RecordingMixer final : public SilentMixer {
public:
    /// Stands for a sound file: equal files have equal ids.
    using ClipId = std::size_t;

    struct Play {
        ClipId clip = 0;
        Playback playback;
        Voice voice = NO_VOICE;
    };

    static constexpr std::size_t HISTORY_LENGTH = 1024;

    RecordingMixer() { plays_.reserve(HISTORY_LENGTH); }

    static ClipId idOf(std::span<const std::uint8_t> file);
    /// The smallest file that this mixer takes for a sound of that length. It holds no samples.
    static std::vector<std::uint8_t> emptySound(double seconds);

    std::unique_ptr<AudioClip> load(std::span<const std::uint8_t> file) override;
    Voice play(AudioClip& clip, const Playback& playback) override;

    /// The latest plays, oldest first. The older half is dropped whenever the history is full.
    const std::vector<Play>& plays() const { return plays_; }
    /// Counts every play since `forget`, also those that have left the history.
    int timesPlayed(std::span<const std::uint8_t> file) const;
    void forget();

private:
    struct KnownClip;

    std::vector<Play> plays_;
    std::map<ClipId, int> counts_;
};

} // namespace platform
