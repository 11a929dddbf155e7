#pragma once

#include "app/gameplay/RunContext.h"
#include "app/gameplay/Trajectory.h"

namespace app {

/// Coins that fly from a killed enemy. For show only: the kill has already been credited.
class CoinBursts {
public:
    explicit CoinBursts(RunContext run);

    /// Throws up to `count` coins; fewer when the pool runs dry.
    void burst(platform::Point origin, int count);
    void update();
    void clear();

private:
    static constexpr std::size_t POOL_SIZE = 20;

    struct GToken {
        enum class Phase { POOLED, THROWN, LANDED };

        std::shared_ptr<platform::Image> image;
        Phase phase = Phase::POOLED;
        Trajectory flight;
        double startTime = 0;
        double turn = 0; ///< Radians over the whole flight.
    };

    void launch(GToken& token, platform::Point origin, double startTime);
    static void fly(GToken& token, double seconds);
    static void release(GToken& token);

    RunContext run_;
    std::array<GToken, POOL_SIZE> tokens_;
};

} // namespace app
