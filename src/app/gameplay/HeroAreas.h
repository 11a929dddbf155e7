#pragma once

#include "app/Constants.h"
#include "app/gameplay/Lanes.h"

#include <memory>

namespace platform {
class Button;
class Container;
} // namespace platform

namespace app {

/// The tall strip over the hero of one lane, where a finger reaches that hero: in a run it holds the lane's
/// attack, and on the hero selection screen it opens the line-up for that position. The side strips are the
/// wider, and the three together nearly span the layout base.
struct HeroArea {
    double centerX; ///< From the left edge of the 640 units of the layout base.
    double width;

    /// From the middle of the layout base, which is where the car stands.
    constexpr double offsetFromMiddle() const { return centerX - BASE_RESOLUTION_WIDTH / 2; }
};

inline constexpr PerLane<HeroArea> HERO_AREAS{{{117, 235}, {320, 160}, {520, 235}}};

/// Adds to `parent` the button that covers a lane's strip, `height` units tall and centred on its position.
/// The caller names it and places it.
std::shared_ptr<platform::Button> addHeroStrip(platform::Container& parent, int lane, double height);

} // namespace app
