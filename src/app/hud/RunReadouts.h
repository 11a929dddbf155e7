#pragma once

#include "app/hud/HudParts.h"

namespace app {

struct WaveStartedData;

/// The HUD's top left corner: the menu button, the run's coins, the wave and the sign of an endless level.
class RunReadouts final : public platform::Container {
public:
    RunReadouts();

    /// No coins and no wave, with the icon of the doubler if that is on.
    void reset(bool coinsDoubled);
    void setStandardCurrency(int coins) { hud::showNumber(*coins_, coins, digits_); }
    void showEndlessIcon(bool show) { endlessIcon_->setVisible(show); }
    /// Keeps the coin counter left of `x`.
    void limitWidth(double x);

private:
    void onWaveStarted(const WaveStartedData& wave);

    hud::TextPtr wave_;
    hud::ImagePtr coinIcon_;
    hud::ImagePtr endlessIcon_;
    hud::TextPtr coins_;
    std::string digits_;
};

} // namespace app
