/*
 * Adds a history, play counts and change notices to the silent mixer, which still decides which
 * voices play. `load` prepares a clip's name and counter, and `play` relies on both. Each playing
 * voice holds a place in `voices_` from its start until it is stopped or ends, and the watcher is
 * told from that place.
 */
#include "platform/headless/RecordingMixer.h"

#include "platform/data/Bytes.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

void appendLittleEndian(Bytes& bytes, std::uint64_t value, std::size_t count) {
    for (; count > 0; --count, value >>= 8) {
        bytes.push_back(static_cast<std::uint8_t>(value));
    }
}

} // namespace

// Carries the id and name from `load` to `play`; the name is a view into `names_`, so the mixer
// must outlive it.
struct RecordingMixer::KnownClip : Clip {
    KnownClip(ByteView file, std::string_view name) : Clip(file), id(idOf(file)), name(name) {}

    ClipId id;
    std::string_view name;
};

RecordingMixer::ClipId RecordingMixer::idOf(ByteView file) {
    return std::hash<std::string_view>()(asText(file));
}

// Builds two pages: a header with the sample rate, and an empty one whose sample position gives
// the length. For 1.5 seconds at 1000 samples per second that position is 1500.
Bytes RecordingMixer::emptySound(double seconds) {
    constexpr std::uint64_t SAMPLE_RATE = 1000;
    Bytes identification = toBytes("\x01vorbis");
    appendLittleEndian(identification, 0, 5); // Version and channels.
    appendLittleEndian(identification, SAMPLE_RATE, 4);

    Bytes file;
    const auto appendPage = [&file](std::uint64_t samples, const Bytes& body) {
        Bytes page = toBytes("OggS");
        appendLittleEndian(page, 0, 2); // Version and flags.
        appendLittleEndian(page, samples, 8);
        appendLittleEndian(page, 0, 12); // Stream, page number and checksum.
        appendLittleEndian(page, 1, 1);  // One segment.
        // The segment's length is a single byte, so a body has to stay below 255 bytes; the
        // identification takes 16.
        appendLittleEndian(page, body.size(), 1);
        file.insert(file.end(), page.begin(), page.end());
        file.insert(file.end(), body.begin(), body.end());
    };
    appendPage(0, identification);
    appendPage(static_cast<std::uint64_t>(std::llround(seconds * SAMPLE_RATE)), {});
    return file;
}

std::unique_ptr<AudioClip> RecordingMixer::load(ByteView file, std::string_view name) {
    auto clip = std::make_unique<KnownClip>(file, *names_.emplace(name).first);
    // Makes the counter now so that `play` need not allocate. Loading an equal file again keeps
    // its count.
    counts_.try_emplace(clip->id, 0);
    return clip;
}

Mixer::Voice RecordingMixer::play(AudioClip& clip, const Playback& playback) {
    const Voice voice = SilentMixer::play(clip, playback);
    if (voice != NO_VOICE) {
        if (plays_.size() == HISTORY_LENGTH) {
            // At 1024 plays the oldest 512 go, so the vector never outgrows its reserved space.
            plays_.erase(plays_.begin(), plays_.begin() + HISTORY_LENGTH / 2);
        }
        // Holds only for clips that came from `load`.
        const auto& known = static_cast<KnownClip&>(clip);
        plays_.push_back({known.id, known.name, playback, voice});
        ++counts_[known.id];
        Heard& place = placeOf(NO_VOICE);
        place = {voice, known.name, playback.loop};
        tell(Change::STARTED, place);
    }
    return voice;
}

void RecordingMixer::stop(Voice voice) {
    if (isPlaying(voice)) {
        Heard& stopped = placeOf(voice);
        // Told before the place is cleared, since the notice takes the name and loop flag from it.
        // Clearing sets NO_VOICE, which frees the place.
        tell(Change::STOPPED, stopped);
        stopped = {};
    }
    SilentMixer::stop(voice);
}

void RecordingMixer::setPaused(Voice voice, bool paused) {
    // `isPlaying` has to come first, because `placeOf` needs a voice that has a place.
    if (isPlaying(voice) && placeOf(voice).paused != paused) {
        Heard& changed = placeOf(voice);
        changed.paused = paused;
        tell(paused ? Change::PAUSED : Change::RESUMED, changed);
    }
    SilentMixer::setPaused(voice, paused);
}

void RecordingMixer::ended(Voice voice) {
    Heard& finished = placeOf(voice);
    tell(Change::ENDED, finished);
    finished = {};
}

// Each voice that plays has its place, so a free one is left for every voice that the mixer can still give.
RecordingMixer::Heard& RecordingMixer::placeOf(Voice voice) {
    // Dereferenced without a check, so callers must pass a voice that holds a place, or NO_VOICE
    // while one is free.
    return *std::find_if(voices_.begin(), voices_.end(),
                         [voice](const Heard& place) { return place.voice == voice; });
}

void RecordingMixer::tell(Change change, const Heard& voice) const {
    if (watcher_) {
        watcher_({change, voice.name, voice.voice, voice.loop});
    }
}

int RecordingMixer::timesPlayed(ByteView file) const {
    const auto found = counts_.find(idOf(file));
    return found == counts_.end() ? 0 : found->second;
}

void RecordingMixer::forget() {
    plays_.clear();
    // Zeroed rather than erased, so loaded clips keep their counters.
    for (auto& entry : counts_) {
        entry.second = 0;
    }
}

} // namespace platform
