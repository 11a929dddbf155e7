/*
 * Stands in for sound by counting time. Playing a clip puts a countdown into a free slot, and
 * advancing the time runs the countdowns down and clears the slots that reach zero. A slot whose
 * voice is NO_VOICE is free, so one search finds both a given voice and room for a new one.
 */
#include "platform/runtime/SilentMixer.h"

#include "platform/data/Ogg.h"

#include <algorithm>
#include <limits>

namespace platform {

SilentMixer::Clip::Clip(std::span<const std::uint8_t> file) : seconds(ogg::duration(file)) {}

void SilentMixer::advance(double seconds) {
    for (Slot& slot : slots_) {
        // The subtraction is part of the condition and comes last, so a free or paused slot keeps
        // its time.
        if (slot.voice != NO_VOICE && !slot.paused && (slot.secondsLeft -= seconds) <= 0) {
            // Called before the slot is cleared, so an override can still look the voice up.
            ended(slot.voice);
            slot = {};
        }
    }
}

std::unique_ptr<AudioClip> SilentMixer::load(std::span<const std::uint8_t> file, std::string_view) {
    return std::make_unique<Clip>(file);
}

Mixer::Voice SilentMixer::play(AudioClip& clip, const Playback& playback) {
    const std::size_t free = indexOf(NO_VOICE);
    if (free == VOICE_COUNT) {
        return NO_VOICE;
    }
    // Infinity less any step stays infinity, so a looping voice lasts until it is stopped. A 3
    // second clip started at 1 gets 2.
    const double seconds = playback.loop ? std::numeric_limits<double>::infinity()
                                         : static_cast<Clip&>(clip).seconds - playback.startSeconds;
    slots_[free] = {++lastVoice_, seconds, playback.volume};
    return lastVoice_;
}

void SilentMixer::stop(Voice voice) {
    if (isPlaying(voice)) {
        slots_[indexOf(voice)] = {};
    }
}

void SilentMixer::setPaused(Voice voice, bool paused) {
    if (isPlaying(voice)) {
        slots_[indexOf(voice)].paused = paused;
    }
}

void SilentMixer::setVolume(Voice voice, double volume) {
    if (isPlaying(voice)) {
        slots_[indexOf(voice)].volume = volume;
    }
}

bool SilentMixer::isPlaying(Voice voice) const {
    return voice != NO_VOICE && indexOf(voice) < VOICE_COUNT;
}

double SilentMixer::loudness(Voice voice) const {
    if (!isPlaying(voice)) {
        return 0;
    }
    const Slot& slot = slots_[indexOf(voice)];
    return slot.paused ? 0 : slot.volume;
}

std::size_t SilentMixer::indexOf(Voice voice) const {
    const auto holdsVoice = [voice](const Slot& slot) { return slot.voice == voice; };
    return static_cast<std::size_t>(std::find_if(slots_.begin(), slots_.end(), holdsVoice) - slots_.begin());
}

} // namespace platform
