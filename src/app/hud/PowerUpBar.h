#pragma once

#include "app/hud/GPowerUp.h"
#include "platform/data/Record.h"

namespace app {

class PowerUp;

/// The row of buttons that spend the power-ups. Its origin is the middle of its bottom edge.
class PowerUpBar final : public platform::Container {
public:
    /// Takes the entries of the data file "dat06", left to right.
    explicit PowerUpBar(platform::Record entries);

    /// Shrinks it if the screen is narrower than the row.
    void fit(double width);
    /// Brings every button up to date.
    void refresh();
    void onPowerUpUpdated(const PowerUp& powerUp, double progress);

private:
    GPowerUp* buttonOf(const PowerUp& powerUp) const;
    void refresh(const PowerUp& powerUp);
    void spend(int powerUpId);

    std::vector<std::shared_ptr<GPowerUp>> buttons_;
};

} // namespace app
