#pragma once

#include "app/hud/HudParts.h"

namespace app {

/// A small gauge that stands on the middle of its bottom edge.
class GLifeBar final : public platform::Container {
public:
    GLifeBar(std::string_view back, std::string_view front) {
        const hud::ImagePtr background = hud::addImage(*this, back);
        background->alignPivot(platform::HAlign::CENTER, platform::VAlign::BOTTOM);
        foreground_ = hud::addImage(*this, front);
        foreground_->alignPivot();
        foreground_->setY(-background->height() / 2);
    }

    double progress() const { return foreground_->fill(); }
    void setProgress(double progress) { foreground_->setFill(progress); }

private:
    hud::ImagePtr foreground_;
};

} // namespace app
