#pragma once

#include "platform/core/Random.h"
#include "platform/display/Image.h"
#include "platform/tween/Tween.h"

namespace app {

/// Sparkles that pop up again and again at random places of a rectangle.
class GlitterEffect final : public platform::Animatable {
public:
    /// Makes `countOfEach` sparkles of every named texture.
    GlitterEffect(std::initializer_list<std::string_view> textureNames, std::size_t countOfEach,
                  platform::Point center, platform::Size range);
    ~GlitterEffect() override { stopEffect(); }

    void startEffect(platform::Container& container, platform::TweenScheduler& scheduler);
    /// Leaves both the container and the scheduler.
    void stopEffect();
    void advanceTime(double seconds) override;

private:
    struct Glitter {
        std::shared_ptr<platform::Image> image;
        platform::Tween tween;
    };

    void scatter(platform::Image& image);

    platform::Random& random_;
    platform::Rect area_;
    std::vector<Glitter> glitters_;
};

} // namespace app
