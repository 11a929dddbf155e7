#pragma once

#include "framework/core/SharedObject.h"

namespace framework {

/// The player's choices for music and sound, which survive a restart.
class AudioSettings {
public:
    struct Channel {
        bool enabled = true;
        double volume = 1;

        double gain() const { return enabled ? volume : 0; }
    };

    explicit AudioSettings(platform::Host& host);
    ~AudioSettings() { flush(); }

    const Channel& music() const { return music_; }
    const Channel& sound() const { return sound_; }
    void setMusic(Channel channel) { change(music_, channel); }
    void setSound(Channel channel) { change(sound_, channel); }

    /// Writes changes once they have rested for a moment, so that dragging a slider costs one write.
    void advanceTime(double seconds);
    void flush();

private:
    void change(Channel& channel, Channel value);

    SharedObject store_;
    Channel music_;
    Channel sound_;
    bool changed_ = false;
    double secondsSinceChange_ = 0;
};

} // namespace framework
