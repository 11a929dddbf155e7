/*
 * Starts the run's sounds through the audio manager and registers them under the run's pause node.
 * A sound leaves the tree when its playback completes or when it is stopped here, whichever comes
 * first.
 */
#include "app/gameplay/RunSounds.h"

#include "framework/core/AudioManager.h"
#include "framework/pause/PauseManager.h"

namespace app {

using framework::AudioInstance;
using framework::AudioManager;
using framework::PauseManager;

namespace {

// The cast needs an AudioInstance behind every child of the run's node, since stopAll hands over
// whatever is there.
void stopAudioInstance(framework::Pausable& sound) {
    static_cast<AudioInstance&>(sound).stop();
}

} // namespace

RunSounds::RunSounds(framework::Pausable& run)
    : run_(run),
      endings_(AudioManager::instance().on(framework::EVENT_PLAYBACK_COMPLETE, [](AudioInstance& sound) {
          PauseManager::instance().removeObject(sound);
      })) {}

int RunSounds::idOf(std::string_view name) {
    return AudioManager::instance().getAudioItemId(name);
}

std::vector<int> RunSounds::idsOf(const std::vector<std::string_view>& names) {
    std::vector<int> ids;
    std::transform(names.begin(), names.end(), std::back_inserter(ids), idOf);
    return ids;
}

AudioInstance* RunSounds::play(int id, double volume, double pan, double startTime) {
    AudioInstance* sound = AudioManager::instance().playSound(id, volume, pan, startTime);
    // A declined sound is null and must not reach the pause tree.
    if (sound) {
        PauseManager::instance().addObject(*sound, &run_);
    }
    return sound;
}

void RunSounds::stop(AudioInstance& sound) {
    // The removal's callback does the stopping, so a sound that has already left the tree is left
    // alone.
    PauseManager::instance().removeObject(sound, stopAudioInstance);
}

void RunSounds::stopAll() {
    PauseManager::instance().removeChildrenOf(run_, stopAudioInstance);
}

} // namespace app
