#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace platform {

/// A sound or a piece of music, ready to play. It must not outlive the mixer.
class AudioClip {
public:
    virtual ~AudioClip() = default;
};

/// Plays clips on a fixed number of voices. Without a sound device it keeps time in silence.
class Mixer {
public:
    /// Names one playing of a clip. Calls with a voice that has ended do nothing.
    using Voice = std::uint32_t;
    static constexpr Voice NO_VOICE = 0;
    static constexpr std::size_t VOICE_COUNT = 32;

    struct Playback {
        double volume = 1;
        double pan = 0; ///< From -1, left, to 1, right.
        double startSeconds = 0;
        bool loop = false;
    };

    virtual ~Mixer() = default;

    /// Takes an Ogg Vorbis file and keeps what it needs of it. Throws DataError when it is none. `name` is
    /// what the caller calls the clip: a mixer that tells what it plays tells it by that name, the others
    /// ignore it.
    virtual std::unique_ptr<AudioClip> load(std::span<const std::uint8_t> file, std::string_view name) = 0;

    /// NO_VOICE when all voices are busy. Allocates nothing for a clip that does not loop.
    virtual Voice play(AudioClip& clip, const Playback& playback) = 0;
    virtual void stop(Voice voice) = 0;
    virtual void setPaused(Voice voice, bool paused) = 0;
    virtual void setVolume(Voice voice, double volume) = 0;
    /// True until the voice is stopped or reaches its end; also while it is paused.
    virtual bool isPlaying(Voice voice) const = 0;
};

} // namespace platform
