#pragma once

#include "app/game/Game.h"

#include <vector>

namespace platform {
class Random;
}

namespace app {

/// The heroes that a new party can be dealt from.
struct OwnedHeroes {
    std::vector<int> sides;
    std::vector<int> center;
};

/// Puts a hero in a position. One who already stands elsewhere trades places with the hero there.
void assignHero(Lineup& party, int queueId, int characterId);

/// Gives every position another hero, as far as there are any to choose from.
void randomizeParty(Lineup& party, OwnedHeroes heroes, platform::Random& random);

} // namespace app
