#pragma once

#include "platform/runtime/SilentMixer.h"

#include <array>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace platform {

/// A silent mixer that remembers what it was asked to play, and tells a watcher what each voice does, by the
/// names that its clips were loaded under. Neither allocates once the clips are loaded.
class RecordingMixer final : public SilentMixer {
public:
    /// Stands for a sound file: equal files have equal ids.
    using ClipId = std::size_t;

    struct Play {
        ClipId clip = 0;
        /// The clip's name, which lasts as long as the mixer.
        std::string_view name;
        Playback playback;
        Voice voice = NO_VOICE;
    };

    /// What a voice has begun to do. A call that leaves it as it was is no change.
    enum class Change { STARTED, PAUSED, RESUMED, STOPPED, ENDED };

    struct VoiceChange {
        Change change = Change::STARTED;
        std::string_view name;
        Voice voice = NO_VOICE;
        bool loop = false;
    };

    using Watcher = std::function<void(const VoiceChange&)>;

    static constexpr std::size_t HISTORY_LENGTH = 1024;

    RecordingMixer() { plays_.reserve(HISTORY_LENGTH); }

    static ClipId idOf(std::span<const std::uint8_t> file);
    /// The smallest file that this mixer takes for a sound of that length. It holds no samples.
    static std::vector<std::uint8_t> emptySound(double seconds);

    std::unique_ptr<AudioClip> load(std::span<const std::uint8_t> file, std::string_view name) override;
    Voice play(AudioClip& clip, const Playback& playback) override;
    void stop(Voice voice) override;
    void setPaused(Voice voice, bool paused) override;

    /// The latest plays, oldest first. The older half is dropped whenever the history is full.
    const std::vector<Play>& plays() const { return plays_; }
    /// Counts every play since `forget`, also those that have left the history.
    int timesPlayed(std::span<const std::uint8_t> file) const;
    void forget();

    /// Told of every change from now on, in the call that makes it; an empty watcher is told nothing.
    void watch(Watcher watcher) { watcher_ = std::move(watcher); }

private:
    struct KnownClip;

    /// What the watcher has been told of one voice.
    struct Heard {
        Voice voice = NO_VOICE;
        std::string_view name;
        bool loop = false;
        bool paused = false;
    };

    void ended(Voice voice) override;
    /// The place of a voice that plays; NO_VOICE gives a free one.
    Heard& placeOf(Voice voice);
    void tell(Change change, const Heard& voice) const;

    std::vector<Play> plays_;
    std::map<ClipId, int> counts_;
    /// Node-based, so that the names handed out stay where they are.
    std::set<std::string, std::less<>> names_;
    std::array<Heard, VOICE_COUNT> voices_;
    Watcher watcher_;
};

} // namespace platform
