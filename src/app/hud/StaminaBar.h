#pragma once

#include "app/hud/HudParts.h"
#include "platform/tween/Tween.h"

namespace app {

/// The gauge that attacks draw on, with the glow that warns when it has run dry. Its origin is its top right
/// corner.
class StaminaBar final : public platform::Container {
public:
    explicit StaminaBar(platform::TweenScheduler& scheduler);

    /// Full and calm, with the icon of the doubler if that is on.
    void reset(bool doubled);
    /// Where its icon begins, in its parent.
    double left() const { return x() + icon_->x(); }
    double stamina() const { return foreground_->fill(); }
    void setStamina(double value) { foreground_->setFill(value); }
    /// Does nothing while a warning runs.
    void warn();
    bool warning() const { return glow_->visible(); }

private:
    platform::TweenScheduler& scheduler_;
    hud::ImagePtr glow_;
    hud::ImagePtr background_;
    hud::ImagePtr foreground_;
    hud::ImagePtr icon_;
    platform::Tween pulse_;
};

} // namespace app
