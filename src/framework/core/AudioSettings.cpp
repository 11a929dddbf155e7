/*
 * Reads both channels from the store at construction and writes them back together after changes.
 * A change only marks the settings; the write follows from `advanceTime` or a direct `flush`.
 */
#include "framework/core/AudioSettings.h"

#include "platform/data/Record.h"

#include <nlohmann/json.hpp>
#include <utility>

namespace framework {
namespace {

constexpr double REST_SECONDS = 0.3;

AudioSettings::Channel readChannel(platform::Record stored) {
    return {stored["enabled"].boolean(true), std::clamp(stored["volume"].number(1), 0.0, 1.0)};
}

platform::Json toJson(const AudioSettings::Channel& channel) {
    return {{"enabled", channel.enabled}, {"volume", channel.volume}};
}

} // namespace

AudioSettings::AudioSettings(platform::Host& host) : store_(host, "AudioSettings") {
    const platform::Json stored = store_.read();
    music_ = readChannel(platform::Record(stored)["music"]);
    sound_ = readChannel(platform::Record(stored)["sound"]);
}

void AudioSettings::change(Channel& channel, Channel value) {
    channel = {value.enabled, std::clamp(value.volume, 0.0, 1.0)};
    changed_ = true;
    // Each change restarts the wait, so changes 0.1 seconds apart are written once, after the last
    // has rested for `REST_SECONDS`.
    secondsSinceChange_ = 0;
}

void AudioSettings::advanceTime(double seconds) {
    secondsSinceChange_ += seconds;
    if (secondsSinceChange_ >= REST_SECONDS) {
        flush();
    }
}

void AudioSettings::flush() {
    // Clears the mark as it tests it, so flushing again without a change writes nothing.
    if (std::exchange(changed_, false)) {
        store_.write({{"music", toJson(music_)}, {"sound", toJson(sound_)}});
    }
}

} // namespace framework
