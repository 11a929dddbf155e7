/*
 * Keeps a fixed set of images popping up in a rectangle, each driven by its own endless tween.
 * Starting hides and places every image, rebuilds its tween and adds the image to the container.
 * The scheduler knows only the effect as a whole, which passes the time on to its tweens, so
 * leaving the scheduler freezes them all at once.
 */
#include "app/powerups/GlitterEffect.h"

#include "app/Constants.h"
#include "framework/core/AssetManager.h"
#include "framework/core/Forgeline.h"
#include "platform/display/Container.h"

namespace app {
namespace {

constexpr double POP_SECONDS = 0.5;
constexpr double LONGEST_DELAY = 1;

} // namespace

// The area is given by its center: {300, -100} with size {50, 400} spans x from 275 to 325 and y
// from -300 to 100.
GlitterEffect::GlitterEffect(std::initializer_list<std::string_view> textureNames, std::size_t countOfEach,
                             platform::Point center, platform::Size range)
    : random_(framework::Forgeline::instance().random()), area_{center.x - range.width / 2,
                                                                center.y - range.height / 2, range.width,
                                                                range.height},
      glitters_(textureNames.size() * countOfEach) {
    std::vector<std::string_view> names;
    for (const std::string_view name : textureNames)
        names.insert(names.end(), countOfEach, name);
    // Mixes the textures in the order in which the images later join the container.
    random_.shuffle(names);

    for (std::size_t i = 0; i < names.size(); ++i) {
        auto image = std::make_shared<platform::Image>(framework::texture(ATLAS_1, names[i]));
        image->alignPivot();
        image->setTouchable(false);
        glitters_[i].image = std::move(image);
    }
}

void GlitterEffect::startEffect(platform::Container& container, platform::TweenScheduler& scheduler) {
    for (Glitter& glitter : glitters_) {
        platform::Image& image = *glitter.image;
        // Alpha and scale must be 0 before the tween takes them to 1.
        scatter(image);
        glitter.tween.reset(image, POP_SECONDS, platform::Transition::EASE_OUT)
            .scaleTo(1)
            .fadeTo(1)
            .delay(random_.between(0, LONGEST_DELAY))
            .repeat(platform::Tween::FOREVER)
            .onRepeat([this, &image] { scatter(image); });
        container.addChild(glitter.image);
    }
    scheduler.add(*this);
}

// The destructor calls this too, so it also runs when nothing was started or after an earlier
// stop.
void GlitterEffect::stopEffect() {
    for (const Glitter& glitter : glitters_)
        glitter.image->removeFromParent();
    unschedule();
}

void GlitterEffect::advanceTime(double seconds) {
    for (Glitter& glitter : glitters_)
        glitter.tween.advanceTime(seconds);
}

void GlitterEffect::scatter(platform::Image& image) {
    image.setAlpha(0);
    image.setScale(0);
    image.setX(random_.between(area_.x, area_.right()));
    image.setY(random_.between(area_.y, area_.bottom()));
}

} // namespace app
