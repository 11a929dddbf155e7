/*
 * Prepares one stretched image per lane once, then adds them to a layer and pulses them until they
 * are hidden. The pulses move only while update() is called, and they repeat without end, so
 * hide() is what stops them.
 */
#include "app/tutorial/TapHints.h"

#include "app/Constants.h"
#include "framework/core/AssetManager.h"
#include "platform/display/Container.h"

namespace app {
namespace {

struct Hint {
    platform::Point foot;
    platform::Size size;
    double delay;
};

// The columns nearly touch: the left one spans -310 to -90, the middle one -88 to 88 and the right
// one 90 to 310. Starting 0.3 seconds apart makes the light run from left to right.
constexpr PerLane<Hint> HINTS{{
    {{-200, 500}, {220, 760}, 0},
    {{0, 500}, {176, 800}, 0.3},
    {{200, 500}, {220, 760}, 0.6},
}};

constexpr platform::Rect STRETCH{10, 10, 20, 20};
constexpr double FADE_SECONDS = 1;

} // namespace

TapHints::TapHints() {
    const auto slices =
        platform::SlicedTexture::grid(framework::texture(ATLAS_1, "tutorial_attack_tap_area"), STRETCH);
    for (int lane = 0; lane < QUEUE_COUNT; ++lane) {
        platform::SlicedImage& image = *(images_[lane] = std::make_shared<platform::SlicedImage>(slices));
        image.setSize(HINTS[lane].size.width, HINTS[lane].size.height);
        image.alignPivot(platform::HAlign::CENTER, platform::VAlign::BOTTOM);
        image.setPosition(HINTS[lane].foot);
        image.setTouchable(false);
    }
}

void TapHints::show(platform::Container& layer) {
    for (int lane = 0; lane < QUEUE_COUNT; ++lane) {
        // Starting invisible keeps the later columns unseen during their delay and gives fadeTo(1)
        // its full range, also when the hints are shown again.
        images_[lane]->setAlpha(0);
        layer.addChild(images_[lane]);
        scheduler_.add(pulses_[lane]
                           .reset(*images_[lane], FADE_SECONDS, platform::Transition::EASE_OUT)
                           .fadeTo(1)
                           .delay(HINTS[lane].delay)
                           .repeat(platform::Tween::FOREVER)
                           .reverse());
    }
}

void TapHints::hide() {
    scheduler_.purge();
    for (const auto& image : images_)
        image->removeFromParent();
}

} // namespace app
