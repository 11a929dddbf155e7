#pragma once

#include "app/powerups/PowerUp.h"
#include "framework/SaveParticipant.h"
#include "platform/core/Singleton.h"

namespace framework {
class ClassRegistry;
}

namespace app {

/// Owns the power-ups and their section of the save, and relays their switching on and off.
class PowerUpManager final : public platform::EventDispatcher,
                             public framework::SaveParticipant,
                             public platform::Singleton<PowerUpManager> {
public:
    /// Adds the kinds that the data file may name.
    static void registerClasses(framework::ClassRegistry& classes);

    /// Takes the data file "dat08", whose ids must count up from 0.
    void init(platform::Record config);

    /// By id.
    const std::vector<std::unique_ptr<PowerUp>>& powerUps() const { return powerUps_; }
    /// Null for an unknown id. The three operations after it ignore one.
    PowerUp* getPowerUp(int id) const;
    void activatePowerUpUpgrade(int powerUpId, int upgradeId);
    void deactivatePowerUpUpgrade(int powerUpId, int upgradeId);
    /// `quantity` may be negative; the stock stops at 0.
    void addPowerUpConsumable(int powerUpId, int quantity);

    void reset();
    void update();
    void disableAll();

    void readSave(platform::Record save) override;
    void writeSave(platform::Json& save) const override;
    void erase() override;

private:
    std::vector<std::unique_ptr<PowerUp>> powerUps_;
    platform::Subscriptions subscriptions_;
};

} // namespace app
