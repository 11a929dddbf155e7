#pragma once

#include "framework/core/AudioInstance.h"
#include "framework/core/AudioSettings.h"
#include "platform/core/Singleton.h"

#include <optional>

namespace pugi {
class xml_node;
}

namespace framework {

class AssetManager;

/// Plays the sounds and the music of cfg/audio.xml. Playing, pausing and ending a sound allocate nothing.
class AudioManager : public platform::EventDispatcher, public platform::Singleton<AudioManager> {
public:
    static constexpr int NO_ITEM = -1;

    AudioManager(platform::Host& host, AssetManager& assets);

    void configure(const pugi::xml_node& audio);

    /// Throws a DataError that names an unknown item.
    int getAudioItemId(std::string_view name) const;
    /// Null when sound is off, the item was started too recently or all its instances are busy; and for
    /// NO_ITEM.
    AudioInstance* playSound(int id, double volume = 1, double pan = 0, double startTime = 0);
    /// Fades over to this looping track. The track that is already playing goes on.
    void playMusic(int id);
    int currentMusic() const { return wantedMusic_; }

    /// The seconds that a change of music and a resume take.
    double audioFadeTime() const { return fadeTime_; }
    void setAudioFadeTime(double seconds) { fadeTime_ = seconds; }

    bool audioEnabled() const { return enabled_; }
    void enableAudio() { setEnabled(true); }
    void disableAudio() { setEnabled(false); }

    bool musicEnabled() const { return settings_.music().enabled; }
    void enableMusic() { setMusic({true, musicVolume()}); }
    void disableMusic() { setMusic({false, musicVolume()}); }
    double musicVolume() const { return settings_.music().volume; }
    void setMusicVolume(double volume) { setMusic({musicEnabled(), volume}); }

    bool soundEnabled() const { return settings_.sound().enabled; }
    void enableSound() { setSound({true, soundVolume()}); }
    void disableSound() { setSound({false, soundVolume()}); }
    double soundVolume() const { return settings_.sound().volume; }
    void setSoundVolume(double volume) { setSound({soundEnabled(), volume}); }

    /// Holds all audio while the application is in the background.
    void pause();
    void resume();

private:
    struct Item {
        std::string name;
        double volumeFactor = 1;
        bool loop = false;
        double minIntervalMs = 0;
        std::optional<double> lastStartMs;
        std::unique_ptr<platform::AudioClip> clip;
        std::vector<std::unique_ptr<AudioInstance>> instances;
    };

    void loadClips();
    void setEnabled(bool enabled);
    void setMusic(AudioSettings::Channel channel);
    void setSound(AudioSettings::Channel channel);
    AudioInstance* start(int id, platform::Mixer::Playback playback, AudioInstance::Mix mix);
    AudioInstance::Mix musicMix() const;
    AudioInstance::Mix soundMix() const;
    void applyMix();
    void advanceTime(double seconds);
    void advanceMusic(double fadeStep);
    void reportEndedSounds();

    platform::Host& host_;
    AssetManager& assets_;
    AudioSettings settings_;
    std::vector<Item> items_;
    std::vector<AudioInstance*> sounds_; ///< Those that were playing when the frame began, or started since.
    AudioInstance* music_ = nullptr;
    int wantedMusic_ = NO_ITEM;
    double musicFade_ = 0;
    double resumeFade_ = 1;
    double fadeTime_ = 0;
    bool enabled_ = false;
    bool suspended_ = false;
    platform::Subscriptions subscriptions_;
};

} // namespace framework
