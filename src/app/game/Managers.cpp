#include "app/game/Managers.h"

namespace app {
namespace {

constexpr int STARTER_MEDIKITS = 2;
/// Of every other power-up, and of the simplest rez kit.
constexpr int STARTER_SAMPLES = 1;

} // namespace

Managers::Participants Managers::saveOrder() {
    return {&rate, &billing, &store, &tutorial, &gameplay, &levels, &social, &powerUps, &stats, &promotions};
}

Managers::Participants Managers::eraseOrder() {
    return {&promotions, &billing, &store, &gameplay, &levels, &social, &powerUps, &stats, &tutorial};
}

void Managers::giveStarterItems() {
    for (const auto& powerUp : powerUps.powerUps()) {
        powerUp->setConsumableQuantity(powerUp->id() == POWER_UP_MEDIKIT ? STARTER_MEDIKITS
                                                                         : STARTER_SAMPLES);
    }
    gameplay.rezkits().at(0).consumableQuantity = STARTER_SAMPLES;
}

} // namespace app
