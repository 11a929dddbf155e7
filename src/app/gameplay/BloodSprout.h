#pragma once

#include "app/gameplay/Trajectory.h"
#include "platform/core/Random.h"
#include "platform/display/Container.h"
#include "platform/display/Image.h"
#include "platform/tween/Tween.h"

namespace app {

/// One burst of blood or oil: a splash and a few flying drops. It plays while it is on a scheduler, and
/// leaves that when it is over.
class BloodSprout final : public platform::Container, public platform::Animatable {
public:
    struct Style {
        std::vector<platform::Texture> dropTextures; ///< Dealt to the drops in turn.
        std::vector<platform::Texture> splashTextures;
        int drops = 0;
        double scale = 1;
        platform::Point velocity; ///< Of the fastest drop.
    };

    BloodSprout(const Style& style, platform::Random& random);

    /// Throws `count` drops, or all that it has.
    void startEffect(int count, platform::Point origin);
    void advanceTime(double seconds) override;
    void hide();
    bool playing() const { return visible(); }

private:
    struct BloodDrop {
        std::shared_ptr<platform::Image> image;
        Trajectory flight;
        double delay = 0;
        int orientation = 1;
    };

    void launch(BloodDrop& drop, platform::Point origin, double strength);
    void moveDrops();

    Style style_;
    platform::Random& random_;
    std::shared_ptr<platform::Image> splash_;
    std::vector<BloodDrop> drops_;
    double elapsed_ = 0;
    double lifetime_ = 0;
};

} // namespace app
