#include "app/game/Managers.h"

namespace app {
namespace {

constexpr int STARTER_MEDIKITS = 2;
/// Of every other power-up, and of the simplest rez kit.
constexpr int STARTER_SAMPLES = 1;

} // namespace

// A new section of the save goes on this list, and on the reset's below unless it outlives a reset.
Managers::Participants Managers::saveOrder() {
    return {&rate, &billing, &store, &tutorial, &gameplay, &levels, &social, &powerUps, &stats, &promotions};
}

// The shop's erase takes back what its products gave, so the managers that hold those gifts (the run's
// supplies, the power-ups, the statistics' bonuses) come after it and clear whatever is left. Two sections of
// the save are not here, as they outlive a reset:
// - the rating's, since the player's answer to its prompt is theirs whatever becomes of the game;
// - the promotions', which is a constant.
Managers::Participants Managers::resetOrder() {
    return {&billing, &store, &gameplay, &levels, &social, &powerUps, &stats, &tutorial};
}

void Managers::giveStarterItems() {
    for (const auto& powerUp : powerUps.powerUps()) {
        powerUp->setConsumableQuantity(powerUp->id() == POWER_UP_MEDIKIT ? STARTER_MEDIKITS
                                                                         : STARTER_SAMPLES);
    }
    gameplay.rezkits().at(0).consumableQuantity = STARTER_SAMPLES;
}

} // namespace app
