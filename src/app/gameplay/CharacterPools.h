#pragma once

#include "app/character/CharacterData.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace app {

class Character;

/// Owns the actors of the loaded characters, and lends them to the run and the screens.
class CharacterPools {
public:
    /// `prepare` sees every actor once, when it has been made.
    CharacterPools(const CharacterTable& definitions, std::function<void(Character&)> prepare);
    ~CharacterPools();

    /// Fills the pool of a character whose animation is loaded, unless it has one or does not exist.
    void createCharacterPool(int characterId);
    /// Frees the idle actors. Those on loan are freed when they come back.
    void disposeCharacterPool(int characterId);
    void disposeCharacterPoolsExcept(const std::vector<int>& keep);

    bool has(int characterId) const { return idle_.contains(characterId); }
    /// Lends an actor as it was left: `reset()` it before use. Null when the pool is empty or missing.
    Character* take(int characterId);
    /// Takes the actor off its scheduler and its display list, and stops it.
    void giveBack(Character& character);

    /// The actors in all pools, not counting those on loan.
    int getTotalCharacterInstances() const;
    int loanCount() const { return static_cast<int>(actors_.size()) - getTotalCharacterInstances(); }
    /// The actors that filling the pools of these characters would add.
    int getAdditionalCharacterInstances(const std::vector<int>& characterIds) const;
    /// Takes the characters that have a pool out of the list.
    void filterCharactersToLoad(std::vector<int>& characterIds) const;

private:
    int poolSize(int characterId) const;
    void destroy(Character& character);

    const CharacterTable& definitions_;
    std::function<void(Character&)> prepare_;
    std::vector<std::unique_ptr<Character>> actors_;
    std::map<int, std::vector<Character*>> idle_;
};

} // namespace app
