/*
 * Builds the boosts from the data file through the class registry and keeps them in a vector where
 * the index is the id. Calls that name an id go through `getPowerUp`, while resetting, updating,
 * disabling and erasing run over the whole vector. Each boost's on and off events are sent out
 * again from here, so listeners need to subscribe only once. The classes must be registered before
 * `init`.
 */
#include "app/powerups/PowerUpManager.h"

#include "app/Constants.h"
#include "app/gameplay/GameplayManager.h"
#include "app/powerups/AttackBoost.h"
#include "app/powerups/HasteBoost.h"
#include "app/powerups/HolySmite.h"
#include "app/powerups/Medikit.h"
#include "framework/core/ClassRegistry.h"
#include "platform/core/Numbers.h"
#include "platform/core/Reversed.h"
#include "platform/data/DataError.h"

#include <nlohmann/json.hpp>

namespace app {

using platform::Json;
using platform::Record;

// These strings are what the data file's `class` values have to match.
void PowerUpManager::registerClasses(framework::ClassRegistry& classes) {
    classes.add<PowerUp, Medikit>("app::Medikit");
    classes.add<PowerUp, AttackBoost>("app::AttackBoost");
    classes.add<PowerUp, HasteBoost>("app::HasteBoost");
    classes.add<PowerUp, HolySmite>("app::HolySmite");
}

void PowerUpManager::init(Record config) {
    for (const Record entry : config["power-ups"]["power-up"].items()) {
        auto powerUp = framework::ClassRegistry::instance().create<PowerUp>(entry["class"].text());
        powerUp->init(entry);
        // The size before the insertion is the index the boost will get, so the third entry must
        // have id 2. Lookups by index depend on this.
        if (powerUp->id() != std::ssize(powerUps_))
            throw platform::DataError("the power-ups' ids do not count up from 0", "dat08");
        for (const auto* event : {&EVENT_POWER_UP_ENABLED, &EVENT_POWER_UP_DISABLED})
            subscriptions_.add(*powerUp, *event,
                               [this, event](PowerUp& sender) { dispatch(*event, sender); });
        powerUps_.push_back(std::move(powerUp));
    }
    // The player's death ends all running effects the regular way, with their undoing and their
    // events.
    subscriptions_.add(GameplayManager::instance(), EVENT_PLAYER_DIED, [this] { disableAll(); });
}

PowerUp* PowerUpManager::getPowerUp(int id) const {
    return id >= 0 && id < std::ssize(powerUps_) ? powerUps_[id].get() : nullptr;
}

void PowerUpManager::activatePowerUpUpgrade(int powerUpId, int upgradeId) {
    if (PowerUp* powerUp = getPowerUp(powerUpId))
        powerUp->activateUpgrade(upgradeId);
}

void PowerUpManager::deactivatePowerUpUpgrade(int powerUpId, int upgradeId) {
    if (PowerUp* powerUp = getPowerUp(powerUpId))
        powerUp->deactivateUpgrade(upgradeId);
}

void PowerUpManager::addPowerUpConsumable(int powerUpId, int quantity) {
    if (PowerUp* powerUp = getPowerUp(powerUpId))
        powerUp->setConsumableQuantity(
            std::max(0, platform::saturatingAdd(powerUp->consumableQuantity(), quantity)));
}

// Unlike `disableAll`, this undoes no effect and sends no events.
void PowerUpManager::reset() {
    for (const auto& powerUp : powerUps_)
        powerUp->reset();
}

void PowerUpManager::update() {
    // Goes from the highest id down, so where two boosts write the same value in a frame, the
    // lower id wins.
    for (const auto& powerUp : platform::reversed(powerUps_))
        powerUp->update();
}

void PowerUpManager::disableAll() {
    for (const auto& powerUp : powerUps_)
        powerUp->setEnabled(false);
}

// Only switches upgrades on. Ones that are already enabled stay so, even if the save does not list
// them.
void PowerUpManager::readSave(Record save) {
    for (const Record element : save["powerUps"]["powerUps"].items()) {
        PowerUp* powerUp = getPowerUp(element["id"].integer(-1));
        if (!powerUp)
            continue;
        powerUp->setConsumableQuantity(
            std::max(0, element["consumableQuantity"].integer(powerUp->consumableQuantity())));
        for (const int upgradeId : element["upgrades"].integers())
            powerUp->activateUpgrade(upgradeId);
    }
}

void PowerUpManager::writeSave(Json& save) const {
    Json elements = Json::array();
    for (const auto& powerUp : powerUps_) {
        Json owned = Json::array();
        // Upgrades are saved as their indexes, which ties old saves to the order of the upgrades
        // in the data file.
        for (std::size_t id = 0; id < powerUp->upgrades().size(); ++id) {
            if (powerUp->upgrades()[id].enabled)
                owned.push_back(id);
        }
        elements.push_back({{"id", powerUp->id()},
                            {"consumableQuantity", powerUp->consumableQuantity()},
                            {"upgrades", owned}});
    }
    // The doubled key is the nesting that `readSave` expects.
    save["powerUps"] = {{"powerUps", elements}};
}

void PowerUpManager::erase() {
    for (const auto& powerUp : powerUps_)
        powerUp->erase();
}

} // namespace app
