#include "app/game/Managers.h"

namespace app {
namespace {

constexpr int STARTER_MEDIKITS = 2;
/// Of every other power-up, and of the simplest rez kit.
constexpr int STARTER_SAMPLES = 1;

} // namespace

// A new section goes here, and nowhere else. A game reset erases the sections in this order too, which
// matters there: the shop's erase takes back what its products gave, so the managers that hold those gifts
// (the run's supplies, the power-ups, the statistics' bonuses) come after it and clear whatever is left. A
// section survives a reset by having no `erase()`, as two do: the rating's, since the player's answer to its
// prompt stands whatever becomes of the game, and the promotions', which is a constant.
Managers::Participants Managers::saveOrder() {
    return {&rate, &billing, &store, &tutorial, &gameplay, &levels, &social, &powerUps, &stats, &promotions};
}

void Managers::giveStarterItems() {
    for (const auto& powerUp : powerUps.powerUps()) {
        powerUp->setConsumableQuantity(powerUp->id() == POWER_UP_MEDIKIT ? STARTER_MEDIKITS
                                                                         : STARTER_SAMPLES);
    }
    gameplay.rezkits().at(0).consumableQuantity = STARTER_SAMPLES;
}

} // namespace app
