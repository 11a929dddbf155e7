/*
 * Leaves lasting stains on the elevator, each at a fixed place. The constructor makes the images,
 * `reset` removes them from view and lists them all as spare in random order, and `splash` now and
 * then shows the spare one nearest to the wound. Until the first `reset` nothing is spare, so no
 * stain appears.
 */
#include "app/gameplay/BloodStains.h"

#include "platform/core/Numbers.h"
#include "platform/display/TextureAtlas.h"

namespace app {

using platform::Point;

namespace {

constexpr double CHANCE_PER_HIT = 0.1;
constexpr double REACH = 200;

struct Place {
    Point topLeft;
    bool canRotate;
};

constexpr std::array<Place, 15> PLACES{{
    {{-270, 20}, false},
    {{-140, 10}, false},
    {{-220, -160}, true},
    {{-323, -124}, false},
    {{-70, -234}, true},
    {{26, -107}, true},
    {{105, 10}, false},
    {{205, 22}, false},
    {{160, -60}, true},
    {{270, -97}, false},
    {{-186, -48}, true},
    {{-67, -123}, true},
    {{173, -128}, true},
    {{40, -235}, true},
    {{-126, -135}, true},
}};

} // namespace

BloodStains::BloodStains(const platform::TextureAtlas& atlas, platform::Random& random) : random_(random) {
    for (const Place& place : PLACES) {
        // The number of stains made so far is the texture's number, so the order of `PLACES` must
        // match the atlas.
        auto image = std::make_shared<platform::Image>(
            atlas.getTexture("blood_stain_elevator_" + std::to_string(stains_.size())));
        image->alignPivot();
        // The position is that of the pivot, so adding the pivot keeps the listed corner in place.
        image->setPosition(place.topLeft + image->pivot());
        stains_.push_back({std::move(image), place.canRotate});
    }
    reserveChildren(stains_.size());
}

void BloodStains::reset() {
    removeChildren();
    spare_.clear();
    for (const BloodStain& stain : stains_) {
        // These point into `stains_`, which must not grow after the constructor.
        spare_.push_back(&stain);
    }
    random_.shuffle(spare_);
}

void BloodStains::splash(Point wound) {
    if (random_.next() >= CHANCE_PER_HIT || spare_.empty()) {
        return;
    }
    const auto distanceTo = [wound](const BloodStain* stain) {
        const Point offset = stain->image->position() - wound;
        return std::hypot(offset.x, offset.y);
    };
    // The test for an empty list above is what allows the result to be dereferenced.
    const BloodStain* nearest = *std::min_element(
        spare_.rbegin(), spare_.rend(), [&](auto* a, auto* b) { return distanceTo(a) < distanceTo(b); });
    if (distanceTo(nearest) > REACH) {
        return;
    }
    // A stain is used once until the next `reset`.
    std::erase(spare_, nearest);
    if (nearest->canRotate) {
        nearest->image->setRotation(random_.between(0, 2 * platform::PI));
    }
    addChild(nearest->image);
}

} // namespace app
