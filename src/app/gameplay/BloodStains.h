#pragma once

#include "platform/core/Random.h"
#include "platform/display/Container.h"
#include "platform/display/Image.h"

namespace platform {
class TextureAtlas;
}

namespace app {

/// The stains that a fight leaves on the car's body. Its children are those shown so far.
class BloodStains final : public platform::Container {
public:
    BloodStains(const platform::TextureAtlas& atlas, platform::Random& random);

    /// Wipes the car clean.
    void reset();
    /// Now and then shows the spare stain nearest to `wound`, if one is within reach.
    void splash(platform::Point wound);

private:
    struct BloodStain {
        std::shared_ptr<platform::Image> image;
        bool canRotate = false;
    };

    platform::Random& random_;
    std::vector<BloodStain> stains_;
    std::vector<const BloodStain*> spare_;
};

} // namespace app
