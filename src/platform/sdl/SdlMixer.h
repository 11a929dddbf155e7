#pragma once

#include "platform/runtime/Mixer.h"
#include "platform/sdl/SdlHandles.h"

#include <SDL_mixer.h>

#include <array>

namespace platform {

/// Sound through SDL_mixer. Short clips are decoded as they load; long ones are streamed, one at a time, so
/// that playing a long clip ends the one before it.
class SdlMixer final : public Mixer {
public:
    /// SDL reads a clip from memory through an int, so a larger file is refused before it is read.
    static constexpr std::size_t MAX_FILE_BYTES = 16 << 20;

    /// Throws SdlError when there is no sound device.
    SdlMixer();
    ~SdlMixer() override;

    std::unique_ptr<AudioClip> load(std::span<const std::uint8_t> file, std::string_view name) override;
    Voice play(AudioClip& clip, const Playback& playback) override;
    void stop(Voice voice) override;
    void setPaused(Voice voice, bool paused) override;
    void setVolume(Voice voice, double volume) override;
    bool isPlaying(Voice voice) const override { return channelOf(voice) != NO_CHANNEL; }

private:
    struct Clip;

    struct Channel {
        Voice voice = NO_VOICE;
        const Clip* clip = nullptr;
        /// The part of the clip's samples that is played.
        Mix_Chunk part{};
    };

    static constexpr int NO_CHANNEL = -1;
    /// Stands for the music stream; those below it are SDL_mixer's own.
    static constexpr int STREAM_CHANNEL = VOICE_COUNT - 1;

    int channelOf(Voice voice) const;
    int startSamples(const Clip& clip, const Playback& playback);
    static int startStream(const Clip& clip, const Playback& playback);

    SdlSubsystem audio_;
    std::array<Channel, VOICE_COUNT> channels_;
    Voice lastVoice_ = NO_VOICE;
};

} // namespace platform
