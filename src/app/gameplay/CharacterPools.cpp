/*
 * Makes the actors, lends them out and frees them. The list actors_ owns every one, while idle_
 * holds plain pointers to those not on loan, so the loans are the difference between the two. A
 * key in idle_ marks a character as loaded, even when all its actors are out. Disposing of a pool
 * removes the key, and that is how an actor that comes back later is known to be unwanted.
 */
#include "app/gameplay/CharacterPools.h"

#include "app/character/Character.h"
#include "app/character/CharacterFactory.h"
#include "framework/core/Trace.h"
#include "platform/core/Contains.h"

namespace app {

CharacterPools::CharacterPools(const CharacterTable& definitions, std::function<void(Character&)> prepare)
    : definitions_(definitions), prepare_(std::move(prepare)) {}

CharacterPools::~CharacterPools() = default;

void CharacterPools::createCharacterPool(int characterId) {
    if (has(characterId)) {
        return;
    }
    // A pool size of 0 adds no key to idle_, so has() stays false for that character.
    for (int i = 0; i < poolSize(characterId); ++i) {
        Character& actor = *actors_.emplace_back(CharacterFactory::instance().createObject(characterId));
        prepare_(actor);
        idle_[characterId].push_back(&actor);
    }
}

void CharacterPools::disposeCharacterPool(int characterId) {
    if (const auto pool = idle_.extract(characterId)) {
        for (Character* actor : pool.mapped()) {
            destroy(*actor);
        }
    }
}

void CharacterPools::disposeCharacterPoolsExcept(const std::vector<int>& keep) {
    // Goes by id rather than through idle_, because each disposal takes an entry out of that map.
    for (int id = static_cast<int>(definitions_.size()) - 1; id >= 0; --id) {
        if (has(id) && !platform::contains(keep, id)) {
            framework::trace("Disposing character pool: ", id);
            disposeCharacterPool(id);
        }
    }
}

Character* CharacterPools::take(int characterId) {
    const auto pool = idle_.find(characterId);
    if (pool == idle_.end() || pool->second.empty()) {
        return nullptr;
    }
    Character* actor = pool->second.back();
    pool->second.pop_back();
    return actor;
}

void CharacterPools::giveBack(Character& character) {
    // The actor is detached before the pool is looked up, since destroy() may free it below.
    character.unschedule();
    character.sprite()->stop();
    character.sprite()->removeFromParent();
    if (const auto pool = idle_.find(character.id()); pool != idle_.end()) {
        // If the pool was disposed of and made again during the loan, the actor joins the new one,
        // which then holds more than poolSize() actors.
        pool->second.push_back(&character);
    } else {
        destroy(character);
    }
}

int CharacterPools::getTotalCharacterInstances() const {
    std::size_t count = 0;
    for (const auto& [id, pool] : idle_) {
        count += pool.size();
    }
    return static_cast<int>(count);
}

int CharacterPools::getAdditionalCharacterInstances(const std::vector<int>& characterIds) const {
    int count = 0;
    for (const int id : characterIds) {
        // A repeated id counts each time: an unloaded character with a pool size of 5, listed
        // twice, adds 10.
        count += has(id) ? 0 : poolSize(id);
    }
    return count;
}

void CharacterPools::filterCharactersToLoad(std::vector<int>& characterIds) const {
    std::erase_if(characterIds, [this](int id) { return has(id); });
}

int CharacterPools::poolSize(int characterId) const {
    // A negative id turns into a huge index here and fails the range test, so it gives 0 like an
    // empty table entry.
    const auto index = static_cast<std::size_t>(characterId);
    return index < definitions_.size() && definitions_[index] ? definitions_[index]->displayData.poolSize : 0;
}

void CharacterPools::destroy(Character& character) {
    std::erase_if(actors_, [&](const auto& actor) { return actor.get() == &character; });
}

} // namespace app
