#pragma once

#include "framework/pause/Pausable.h"
#include "platform/core/Event.h"
#include "platform/runtime/Mixer.h"

namespace framework {

class AudioInstance;

/// At the natural end of a sound: first on its instance, then on the audio manager.
inline constexpr platform::Event<AudioInstance&> EVENT_PLAYBACK_COMPLETE{"playbackComplete"};

/// One playing of an audio item. The manager owns it, and uses it again once it has ended or was stopped.
class AudioInstance final : public platform::EventDispatcher, public Pausable {
public:
    AudioInstance(platform::Mixer& mixer, int itemId) : mixer_(mixer), itemId_(itemId) {}
    ~AudioInstance() override { stop(); }

    int itemId() const { return itemId_; }
    /// Also while it is paused.
    bool playing() const { return voice_ != platform::Mixer::NO_VOICE; }
    /// Sends no event.
    void stop();

    bool paused() const override { return paused_; }
    void pause() override;
    void resume() override;

private:
    friend class AudioManager;

    /// What the manager does to all of a kind of audio, on top of each instance's own volume and pause.
    struct Mix {
        double gain = 1;
        bool suspended = false;
    };

    bool start(platform::AudioClip& clip, platform::Mixer::Playback playback, Mix mix);
    void setMix(Mix mix);
    bool reachedEnd() const { return playing() && !mixer_.isPlaying(voice_); }
    void applyPause();

    platform::Mixer& mixer_;
    int itemId_;
    platform::Mixer::Voice voice_ = platform::Mixer::NO_VOICE;
    double volume_ = 1;
    bool paused_ = false;
    Mix mix_;
};

} // namespace framework
