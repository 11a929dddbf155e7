/*
 * Drives one mixer voice, combining the instance's own volume and pause with the manager's mix.
 */
#include "framework/core/AudioInstance.h"

namespace framework {

bool AudioInstance::start(platform::AudioClip& clip, platform::Mixer::Playback playback, Mix mix) {
    // Kept without the gain, so each new mix multiplies afresh: 0.5 at gain 0.5 plays at 0.25, and
    // gain 1 brings back 0.5.
    volume_ = playback.volume;
    paused_ = false;
    mix_ = mix;
    playback.volume *= mix.gain;
    voice_ = mixer_.play(clip, playback);
    if (mix.suspended) {
        applyPause();
    }
    return playing();
}

void AudioInstance::stop() {
    if (playing()) {
        mixer_.stop(voice_);
        voice_ = platform::Mixer::NO_VOICE;
    }
}

void AudioInstance::pause() {
    paused_ = true;
    applyPause();
}

void AudioInstance::resume() {
    paused_ = false;
    applyPause();
}

void AudioInstance::setMix(Mix mix) {
    mix_ = mix;
    if (playing()) {
        mixer_.setVolume(voice_, volume_ * mix.gain);
        applyPause();
    }
}

void AudioInstance::applyPause() {
    if (playing()) {
        // Either reason holds the voice, so it runs only when both are gone.
        mixer_.setPaused(voice_, paused_ || mix_.suspended);
    }
}

} // namespace framework
