#pragma once

#include "app/character/CharacterDisplayData.h"
#include "framework/util/WeightedObject.h"

#include <array>
#include <memory>

namespace app {

/// One of the ways in which a character may do a thing.
struct MoveData {
    int id = -1;
    double probability = 0; ///< Relative to the others of its set.
    double impact = 0;      ///< The strength of the camera shake.
    int trigger = -1;
    std::vector<int> sounds; ///< Audio ids, of which one is played.
};

struct DeathData : MoveData {};

struct AttackData : MoveData {
    double damage = 0;
};

/// Sets of moves, by set id. Set 0 serves heroes and the side lanes, set 1 the enemies on the roof.
template <typename Move>
using MoveSets = std::vector<framework::Distribution<Move>>;

/// The unchanging definition of a hero, a zombie or a boss.
struct CharacterData {
    int id = -1;
    BehaviorType behaviorType = BEHAVIOR_TYPE_PLAYER;
    double health = 0;
    double healthRegenRate = 0;
    double attackRate = 0; ///< The least seconds between two attacks.
    double dps = 0;
    double displayHealth = 0; ///< For the hero screens, like the next.
    double displayAttack = 0;
    std::array<platform::Point, 3> displacements; ///< From the slot to the sprite, by lane.
    double landImpact = 0;
    std::string nameTextId;
    std::string nameText; ///< Empty for a character without a name.
    double standardCurrency = 0;
    CharacterDisplayData displayData;
    MoveSets<AttackData> attackProbabilities;
    MoveSets<DeathData> deathProbabilities;
    int celebrateSoundId = -1;

    /// A weighted choice from that set. Never null for a set that the character's behaviour needs.
    const AttackData* pickAttack(std::size_t set, platform::Random& random) const {
        return framework::getRandValueFromDistribution(attackProbabilities.at(set), random);
    }
    const DeathData* pickDeath(std::size_t set, platform::Random& random) const {
        return framework::getRandValueFromDistribution(deathProbabilities.at(set), random);
    }
};

/// By character id; null where there is none.
using CharacterTable = std::vector<std::unique_ptr<const CharacterData>>;

} // namespace app
