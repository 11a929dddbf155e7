/*
 * Animates one reusable burst from images made once in the constructor. `startEffect` draws the
 * random values, gives each drop its flight and delay, and shows the container; `advanceTime` then
 * derives everything visible from the elapsed time. When the lifetime is over, the sprout hides
 * and unschedules itself, which is also what marks it as idle.
 */
#include "app/gameplay/BloodSprout.h"

#include "app/gameplay/Shaft.h"
#include "platform/core/Numbers.h"

namespace app {

using platform::PI;

namespace {

constexpr double DROP_STAGGER_SECONDS = 0.05;
constexpr double MIN_DROP_SECONDS = 0.75;
constexpr double MAX_DROP_SECONDS = 1.35;
constexpr double MIN_DROP_SCALE = 0.5;
constexpr double DROP_TURN = PI / 2;

constexpr double SPLASH_SECONDS = 0.4;
constexpr double SPLASH_START_SCALE = 0.3;

/// From the last drop's start until the sprout can be used again.
constexpr double LINGER_SECONDS = 2;

} // namespace

BloodSprout::BloodSprout(const Style& style, platform::Random& random)
    : style_(style), random_(random), splash_(add<platform::Image>()) {
    for (int i = 0; i < style.drops; ++i) {
        // The textures are dealt by remainder, so a style with drops needs at least one drop
        // texture.
        auto image = add<platform::Image>(style.dropTextures[i % style.dropTextures.size()]);
        image->alignPivot();
        drops_.push_back({std::move(image)});
    }
    hide();
}

void BloodSprout::startEffect(int count, platform::Point origin) {
    // With three drops, a count of 7 throws 3 and a negative one throws none, leaving the splash
    // alone.
    const int used = std::clamp(count, 0, style_.drops);
    for (BloodDrop& drop : drops_) {
        drop.flight = {};
    }
    // Stands in for a drop's strength when none is thrown, since the splash texture is chosen by
    // it.
    double strength = random_.next();
    for (int i = 0; i < used; ++i) {
        // Filled from the back: with three in use, the third drop starts at once and the first
        // after 0.1 seconds.
        BloodDrop& drop = drops_[used - 1 - i];
        strength = random_.next();
        launch(drop, origin, strength);
        drop.delay = DROP_STAGGER_SECONDS * i;
    }

    const auto& splashes = style_.splashTextures;
    // The strength must stay below 1 to give a valid index. Of three textures, 0.5 picks number 1.
    splash_->setTexture(splashes[static_cast<std::size_t>(strength * static_cast<double>(splashes.size()))]);
    splash_->alignPivot();
    splash_->setPosition(origin);
    splash_->setRotation(random_.between(0, 2 * PI));

    elapsed_ = 0;
    lifetime_ = DROP_STAGGER_SECONDS * used + LINGER_SECONDS;
    setVisible(true);
    // Sets the first frame now, or the images would show their old places until the scheduler's
    // next call.
    advanceTime(0);
}

void BloodSprout::launch(BloodDrop& drop, platform::Point origin, double strength) {
    drop.orientation = random_.next() < 0.5 ? -1 : 1;
    const double scale = style_.scale * std::lerp(MIN_DROP_SCALE, 1.0, strength);
    // A drop flying left has a negative horizontal scale, which mirrors its image.
    drop.image->setScale(drop.orientation * scale, scale);
    const platform::Point velocity{drop.orientation * style_.velocity.x, style_.velocity.y};
    // At strength 0.5 a drop has half the velocity and flies for 1.05 seconds.
    drop.flight = {origin, velocity * strength, G, std::lerp(MIN_DROP_SECONDS, MAX_DROP_SECONDS, strength)};
}

void BloodSprout::advanceTime(double seconds) {
    elapsed_ += seconds;
    if (elapsed_ >= lifetime_) {
        hide();
        return;
    }
    splash_->setVisible(elapsed_ < SPLASH_SECONDS);
    // Past 0.4 seconds the interpolation runs beyond full size, but the splash is hidden by then.
    splash_->setScale(style_.scale * std::lerp(SPLASH_START_SCALE, 1.0, elapsed_ / SPLASH_SECONDS));
    moveDrops();
}

void BloodSprout::moveDrops() {
    for (BloodDrop& drop : drops_) {
        const double flown = elapsed_ - drop.delay;
        drop.image->setVisible(flown >= 0 && flown < drop.flight.duration);
        if (drop.image->visible()) {
            drop.image->setPosition(drop.flight.at(flown));
            drop.image->setRotation(drop.orientation * DROP_TURN * flown / drop.flight.duration);
        }
    }
}

void BloodSprout::hide() {
    setVisible(false);
    unschedule();
}

} // namespace app
