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
    /// Fades over to this looping track, or to silence for NO_ITEM. The track that is already playing goes
    /// on.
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
    /// Lets it go on, fading it all back in over the fade time.
    void resume();

private:
    /// What the music is doing, read from the track that plays, the one that is wanted and the music level.
    /// `advanceMusic` takes each step of it; `playMusic` only changes what is wanted.
    enum class MusicPhase {
        SILENT,     ///< No track is wanted and none plays.
        FADING_OUT, ///< The track that plays is no longer wanted: it sinks to silence and is stopped.
        FADING_IN,  ///< The wanted track rises to full level. It is started as soon as its clip can play.
        FULL,       ///< The wanted track plays at full level.
    };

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
    /// The share of a whole fade that this time makes.
    double fadeStep(double seconds) const;
    void advanceTime(double seconds);
    MusicPhase musicPhase() const;
    void advanceMusic(double step);
    void fadeMusicIn(double step);
    void reportEndedSounds();

    platform::Host& host_;
    AssetManager& assets_;
    AudioSettings settings_;
    std::vector<Item> items_;
    std::vector<AudioInstance*> sounds_; ///< Those that were playing when the frame began, or started since.
    /// The track that plays, the wanted one or one that fades out; null when none could start or none is
    /// wanted.
    AudioInstance* music_ = nullptr;
    int wantedMusic_ = NO_ITEM;
    /// From 0 to 1: how far the track has risen, or what is left of it while it fades out.
    double musicLevel_ = 0;
    /// From 0 to 1: how far all audio has risen again since the application came back from the background.
    double resumeLevel_ = 1;
    double fadeTime_ = 0;
    /// The master switch, which ads turn off while they play. Off, the music is held and the sounds play on
    /// in silence; no new sound starts.
    bool enabled_ = false;
    /// The application is in the background: music and sounds are held where they are.
    bool inBackground_ = false;
    platform::Subscriptions subscriptions_;
};

} // namespace framework
