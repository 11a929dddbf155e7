#pragma once

#include "app/gameplay/PlayField.h"
#include "app/gameplay/RunClocks.h"
#include "app/gameplay/RunSounds.h"
#include "platform/core/Random.h"

namespace app {

/// What every part of a run works with: chance, time, sound and the scene.
struct RunContext {
    platform::Random& random;
    const platform::TextureAtlas& atlas;
    RunClocks& clocks;
    RunSounds& sounds;
    PlayField& field;

    /// One of a sound's variants, if there are any.
    void playAnyOf(const std::vector<int>& soundIds) const {
        if (!soundIds.empty()) {
            sounds.play(random.pick(soundIds));
        }
    }
};

} // namespace app
