#pragma once

#include "platform/display/Container.h"
#include "platform/display/TextField.h"

namespace app {

/// A hero's health and attack numbers on their plate.
class StatsPlaque final : public platform::Container {
public:
    StatsPlaque();

    void setFigures(std::string_view health, std::string_view attack);

    /// The plate alone: the numbers' boxes reach beyond it.
    platform::Rect localBounds() const override { return plate_->localBounds(); }

private:
    std::shared_ptr<platform::TextField> addFigure(platform::Point place);

    platform::DisplayObjectPtr plate_;
    std::shared_ptr<platform::TextField> health_;
    std::shared_ptr<platform::TextField> attack_;
};

} // namespace app
