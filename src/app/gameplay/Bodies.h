#pragma once

#include "app/gameplay/RunContext.h"

namespace app {

class CharacterPools;

/// Dead enemies that have left their lanes: they lie for a moment, fade, and go back to their pools.
class Bodies {
public:
    Bodies(RunContext run, CharacterPools& pools) : run_(run), pools_(pools) {}

    /// When too many are fading already, this one goes at once.
    void fadeAway(Character& enemy);
    /// Takes any enemy off the car and gives it back, at once.
    void cleanEnemy(Character& enemy);
    void clear();

private:
    static constexpr std::size_t POOL_SIZE = 20;

    struct Body {
        Character* enemy = nullptr;
        platform::Tween fade;
    };

    void release(Body& body);

    RunContext run_;
    CharacterPools& pools_;
    std::array<Body, POOL_SIZE> bodies_;
};

} // namespace app
