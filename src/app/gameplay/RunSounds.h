#pragma once

#include "platform/core/Event.h"

#include <string_view>
#include <vector>

namespace framework {
class AudioInstance;
class Pausable;
} // namespace framework

namespace app {

/// Plays sounds that pause with the run, by keeping them under its node of the pause tree.
class RunSounds {
public:
    explicit RunSounds(framework::Pausable& run);

    static int idOf(std::string_view name);
    static std::vector<int> idsOf(const std::vector<std::string_view>& names);

    /// Null when the audio manager declines.
    framework::AudioInstance* play(int id, double volume = 1, double pan = 0, double startTime = 0);
    /// Ignores a sound that has ended.
    void stop(framework::AudioInstance& sound);
    void stopAll();

private:
    framework::Pausable& run_;
    platform::Subscription endings_;
};

} // namespace app
