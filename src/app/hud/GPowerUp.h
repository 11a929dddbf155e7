#pragma once

#include "app/hud/HudParts.h"
#include "platform/ui/Button.h"

namespace app {

/// One button of the power-up bar: an icon, the stock, and a gauge that drains while the effect runs.
class GPowerUp final : public platform::Container {
public:
    static constexpr double TOUCH_WIDTH = 150;
    static constexpr double TOUCH_HEIGHT = 80;

    GPowerUp(int powerUpId, std::string_view icon);

    int powerUpId() const { return powerUpId_; }
    platform::Button& button() { return *button_; }

    double progress() const { return 1 - foreground_->fill(); }
    void setProgress(double progress) { foreground_->setFill(1 - progress); }
    bool glowing() const { return button_->isSelected(); }
    /// Ready to fire while it has stock; glowing, and deaf to touches, while it runs.
    void show(int quantity, bool running);

private:
    int powerUpId_;
    std::shared_ptr<platform::Button> button_;
    hud::ImagePtr foreground_;
    hud::TextPtr quantity_;
    std::string digits_;
};

} // namespace app
