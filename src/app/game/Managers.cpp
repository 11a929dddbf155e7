#include "app/game/Managers.h"

namespace app {

Managers::Participants Managers::saveOrder() {
    return {
        &rate,         &billing,    &store,         &tutorial,         &gameplay,   &levels,         &social,         &powerUps,         &stats,         &promotions};
}

Managers::Participants Managers::eraseOrder() {
    return {
        &promotions,         &billing,    &store,         &gameplay,   &levels,         &social,         &powerUps,         &stats,         &tutorial};
}

void Managers::giveStarterItems() {
    for (const auto& powerUp : powerUps.powerUps()) {
        powerUp->setConsumableQuantity(powerUp->id() == POWER_UP_MEDIKIT ? 2 : 1);
    }
    gameplay.rezkits().at(0).consumableQuantity = 1;
}

} // namespace app
