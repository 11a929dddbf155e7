/*
 * Plays clips through SDL_mixer, either from decoded samples on one of its channels or as its
 * single music stream. Loading picks the kind by the clip's length, and playing follows that
 * choice. Each start records a new voice number for the channel used, and later calls look the
 * channel up by that number. Entries are not cleared when a sound ends; SDL_mixer is asked whether
 * the channel still sounds.
 */
#include "platform/sdl/SdlMixer.h"

#include "platform/core/Numbers.h"
#include "platform/data/DataError.h"
#include "platform/data/Ogg.h"

namespace platform {
namespace {

constexpr const char* NO_DEVICE = "No sound device";
constexpr int SAMPLE_RATE = 44100;
constexpr int SPEAKERS = 2;
constexpr Uint32 FRAME_BYTES = SPEAKERS * sizeof(Sint16);
constexpr int BUFFER_FRAMES = 1024;
constexpr double STREAM_FROM_SECONDS = 15;
constexpr int FOREVER = -1;

// Shares outside 0 to 1 are clamped: with a full level of 128, 0.5 gives 64 and 1.7 gives 128.
int toLevel(double share, int full) {
    return toInt(std::round(std::clamp(share, 0.0, 1.0) * full));
}

SDL_RWops* reader(ByteView bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

} // namespace

// Holds either `samples` or `stream`. The stream reads from `streamedFile` as it plays, so the
// bytes are declared first and outlive it.
struct SdlMixer::Clip : AudioClip {
    explicit Clip(SdlMixer& owner) : mixer(owner) {}
    ~Clip() override {
        // Playing channels point into this clip's data, so they must stop before it is freed. An
        // entry may still name the clip after its voice has ended, and stopping that voice does
        // nothing.
        for (const Channel& channel : mixer.channels_) {
            if (channel.clip == this) {
                mixer.stop(channel.voice);
            }
        }
    }

    SdlMixer& mixer;
    SdlHandle<Mix_Chunk, Mix_FreeChunk> samples;
    Bytes streamedFile;
    SdlHandle<Mix_Music, Mix_FreeMusic> stream;
};

SdlMixer::SdlMixer() : audio_(SDL_INIT_AUDIO, NO_DEVICE) {
    // The device may not change the format: clips are kept in it, and SDL converts once, after mixing.
    if (Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, SPEAKERS, BUFFER_FRAMES, nullptr, 0) != 0) {
        throw SdlError(NO_DEVICE);
    }
    // Makes channels 0 to 30; number 31 stands for the stream, which gives 32 voices in all.
    Mix_AllocateChannels(STREAM_CHANNEL);
}

SdlMixer::~SdlMixer() {
    // The audio subsystem is a member and so still runs while SDL_mixer closes its device.
    Mix_CloseAudio();
    Mix_Quit();
}

std::unique_ptr<AudioClip> SdlMixer::load(ByteView file, std::string_view) {
    if (file.size() > MAX_FILE_BYTES) {
        throw DataError("the sound is too large", "Ogg");
    }
    auto clip = std::make_unique<Clip>(*this);
    // A clip of exactly 15 seconds is streamed.
    if (ogg::duration(file) < STREAM_FROM_SECONDS) {
        clip->samples.reset(Mix_LoadWAV_RW(reader(file), SDL_TRUE));
    } else {
        // The caller's bytes may be gone by the time the stream plays, so it reads from the clip's
        // own copy.
        clip->streamedFile.assign(file.begin(), file.end());
        clip->stream.reset(Mix_LoadMUSType_RW(reader(clip->streamedFile), MUS_OGG, SDL_TRUE));
    }
    if (!clip->samples && !clip->stream) {
        throw DataError(Mix_GetError(), "Ogg");
    }
    return clip;
}

Mixer::Voice SdlMixer::play(AudioClip& audioClip, const Playback& playback) {
    const auto& clip = static_cast<const Clip&>(audioClip);
    const int channel = clip.stream ? startStream(clip, playback) : startSamples(clip, playback);
    if (channel == NO_CHANNEL) {
        return NO_VOICE;
    }
    channels_[channel].clip = &clip;
    // Replaces the number of the voice that used this channel before, so calls with the old one
    // find nothing.
    return channels_[channel].voice = ++lastVoice_;
}

int SdlMixer::startSamples(const Clip& clip, const Playback& playback) {
    constexpr int ANY_GROUP = -1;
    const int channel = Mix_GroupAvailable(ANY_GROUP);
    // Whole frames are skipped, so left and right stay in step: 0.5 seconds is 22050 frames of 4
    // bytes, or 88200 bytes. The value stays a double until it is known to be less than the clip's
    // length, and so fits the cast.
    const double skippedBytes = std::floor(std::max(0.0, playback.startSeconds) * SAMPLE_RATE) * FRAME_BYTES;
    if (channel == NO_CHANNEL || skippedBytes >= clip.samples->alen) {
        return NO_CHANNEL;
    }
    Mix_Chunk& part = channels_[channel].part;
    const auto skipped = static_cast<Uint32>(skippedBytes);
    // The leading 0 tells SDL_mixer that it does not own the buffer, which belongs to the clip.
    // The chunk itself lives in `channels_` because SDL_mixer uses it for as long as the channel
    // plays.
    part = {0, clip.samples->abuf + skipped, clip.samples->alen - skipped, MIX_MAX_VOLUME};

    Mix_Volume(channel, toLevel(playback.volume, MIX_MAX_VOLUME));
    // SDL_mixer allocates for a panned channel, and forgets the panning when the channel ends.
    if (playback.pan != 0) {
        // Panning only lowers the far side: at 0.5 the left gets 128 and the right, clamped, 255.
        Mix_SetPanning(channel, static_cast<Uint8>(toLevel(1 - playback.pan, SDL_MAX_UINT8)),
                       static_cast<Uint8>(toLevel(1 + playback.pan, SDL_MAX_UINT8)));
    }
    return Mix_PlayChannel(channel, &part, playback.loop ? FOREVER : 0);
}

int SdlMixer::startStream(const Clip& clip, const Playback& playback) {
    // Ends the earlier stream's voice even if the new stream then fails to start.
    Mix_HaltMusic();
    Mix_VolumeMusic(toLevel(playback.volume, MIX_MAX_VOLUME));
    // The fade lasts 0 milliseconds; this call is used because it takes a start position.
    const int failed =
        Mix_FadeInMusicPos(clip.stream.get(), playback.loop ? FOREVER : 0, 0, playback.startSeconds);
    return failed != 0 ? NO_CHANNEL : STREAM_CHANNEL;
}

void SdlMixer::stop(Voice voice) {
    if (const int channel = channelOf(voice); channel == STREAM_CHANNEL) {
        Mix_HaltMusic();
    } else if (channel != NO_CHANNEL) {
        Mix_HaltChannel(channel);
    }
}

void SdlMixer::setPaused(Voice voice, bool paused) {
    if (const int channel = channelOf(voice); channel == STREAM_CHANNEL) {
        paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    } else if (channel != NO_CHANNEL) {
        paused ? Mix_Pause(channel) : Mix_Resume(channel);
    }
}

void SdlMixer::setVolume(Voice voice, double volume) {
    if (const int channel = channelOf(voice); channel == STREAM_CHANNEL) {
        Mix_VolumeMusic(toLevel(volume, MIX_MAX_VOLUME));
    } else if (channel != NO_CHANNEL) {
        Mix_Volume(channel, toLevel(volume, MIX_MAX_VOLUME));
    }
}

int SdlMixer::channelOf(Voice voice) const {
    // Unused entries hold NO_VOICE, so searching for it would match one of them.
    for (int channel = 0; voice != NO_VOICE && channel <= STREAM_CHANNEL; ++channel) {
        if (channels_[channel].voice == voice) {
            // Both calls count a paused sound as playing, so a paused voice can still be found and
            // resumed.
            const int sounding = channel == STREAM_CHANNEL ? Mix_PlayingMusic() : Mix_Playing(channel);
            return sounding != 0 ? channel : NO_CHANNEL;
        }
    }
    return NO_CHANNEL;
}

} // namespace platform
