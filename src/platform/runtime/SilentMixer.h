#pragma once

#include "platform/runtime/Mixer.h"

#include <array>

namespace platform {

/// A mixer that makes no sound. Its voices still last as long as their clips, by the time it is given.
class SilentMixer : public Mixer {
public:
    void advance(double seconds);

    std::unique_ptr<AudioClip> load(std::span<const std::uint8_t> file, std::string_view name) override;
    Voice play(AudioClip& clip, const Playback& playback) override;
    void stop(Voice voice) override;
    void setPaused(Voice voice, bool paused) override;
    void setVolume(Voice voice, double volume) override;
    bool isPlaying(Voice voice) const override;

    /// How loud the voice would be now: 0 while it is paused, and once it has ended.
    double loudness(Voice voice) const;

protected:
    struct Clip : AudioClip {
        explicit Clip(std::span<const std::uint8_t> file);

        double seconds;
    };

    /// When a voice reaches its end, just before it is freed.
    virtual void ended(Voice) {}

private:
    struct Slot {
        Voice voice = NO_VOICE;
        double secondsLeft = 0;
        double volume = 0;
        bool paused = false;
    };

    std::size_t indexOf(Voice voice) const;

    std::array<Slot, VOICE_COUNT> slots_;
    Voice lastVoice_ = NO_VOICE;
};

} // namespace platform
