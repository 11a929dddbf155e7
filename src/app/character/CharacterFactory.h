#pragma once

#include "animation/RigletMCFactory.h"
#include "app/character/Character.h"
#include "platform/core/Singleton.h"

namespace app {

/// Turns character ids into actors, loading each character's animations once.
class CharacterFactory final : public platform::EventDispatcher,
                               public platform::Singleton<CharacterFactory> {
public:
    /// The definitions must outlive every actor.
    void init(const CharacterTable& characterData);

    /// Always ends with EVENT_INITIALIZATION_STEP_COMPLETE, also when there was nothing to load.
    void loadCharacter(int characterId);
    /// A new actor, yet to be `reset`. Throws for a character that has not been loaded.
    std::unique_ptr<Character> createObject(int characterId) const;

private:
    const CharacterData* findData(int characterId) const;
    void registerAnimations(const CharacterDisplayData& display);

    const CharacterTable* characterData_ = nullptr;
    std::vector<bool> initializedDatas_;
    animation::RigletMCFactory registry_;
};

} // namespace app
