/*
 * Changes a party in place, either by one picked hero or by dealing at random from the owned ones.
 */
#include "app/screens/selection/PartyChanges.h"

#include "platform/core/Random.h"

#include <algorithm>

namespace app {

namespace {

void randomizeSides(int& left, int& right, std::vector<int>& candidates, platform::Random& random) {
    if (candidates.size() == 2) {
        std::swap(left, right);
    } else if (candidates.size() > 2) {
        // With candidates 1, 2, 3 and sides 1 and 2, the left is drawn from 2 and 3. If it becomes
        // 3, hero 1 returns to the list and 2, the old right, leaves it, so the right becomes 1.
        // Three or more distinct candidates leave at least one for each draw.
        const int oldLeft = left;
        const bool oldLeftOwned = std::erase(candidates, oldLeft) > 0;
        left = random.pick(candidates);
        std::erase(candidates, left);
        if (oldLeftOwned) {
            candidates.push_back(oldLeft);
        }
        std::erase(candidates, right);
        right = random.pick(candidates);
    }
}

} // namespace

void assignHero(Lineup& party, int queueId, int characterId) {
    // Picking 7 for the first place of 3, 5, 7 first gives 3, 5, 3 and then 7, 5, 3. The
    // replacement must come first, while the place still holds its old hero.
    std::replace(party.begin(), party.end(), characterId, int{party[queueId]});
    party[queueId] = characterId;
}

void randomizeParty(Lineup& party, OwnedHeroes heroes, platform::Random& random) {
    randomizeSides(party[QUEUE_LEFT], party[QUEUE_RIGHT], heroes.sides, random);
    // The list is a copy, so it can be trimmed freely. If the present centre hero is the sole
    // candidate, he stays.
    std::erase(heroes.center, party[QUEUE_CENTER]);
    if (!heroes.center.empty()) {
        party[QUEUE_CENTER] = random.pick(heroes.center);
    }
}

} // namespace app
