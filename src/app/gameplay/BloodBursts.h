#pragma once

#include "app/gameplay/BloodSprout.h"
#include "app/gameplay/SoundRation.h"

namespace app {

/// The spray and the splat of every hit and every death: blood for flesh, oil and gears for metal.
class BloodBursts {
public:
    explicit BloodBursts(RunContext run);

    /// A death burst for a character with no health left, else a hit burst. Nothing when all are in use.
    void burst(const Character& character);
    void clear();

private:
    struct Recipe;

    struct Pool {
        std::vector<std::shared_ptr<BloodSprout>> sprouts;
        std::vector<int> soundIds;
    };

    struct Kind {
        Pool blood;
        Pool metal;
        SoundRation splats;
    };

    Pool makePool(const Recipe& recipe);
    platform::Point woundOf(const Character& character);

    RunContext run_;
    Kind hits_;
    Kind deaths_;
};

} // namespace app
