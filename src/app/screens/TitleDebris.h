#pragma once

#include "app/gameplay/Trajectory.h"
#include "platform/display/Container.h"

#include <span>

namespace app {

/// The clods of earth that the title animation throws up, from a fixed pool.
class TitleDebris final : public platform::Container {
public:
    /// One clod's throw from the ground line, back down to which it flies.
    struct TokenParameters {
        double x; ///< Where it leaves the ground line.
        double scale;
        double startRotation; ///< Radians; it turns evenly to the end one over its flight.
        double endRotation;
        platform::Point velocity; ///< Units a second as it leaves; y is upwards when negative.
    };

    TitleDebris();

    /// Throws one clod for each row, the last row first; fewer when the pool runs dry.
    void burst(std::span<const TokenParameters> rows);
    void advanceTime(double seconds);
    /// Takes every clod back.
    void clear();

private:
    struct Token {
        platform::DisplayObjectPtr image;
        const TokenParameters* row = nullptr; ///< Null while it is spare.
        Trajectory flight;
        double startTime = 0; ///< On the game root's clock.
        double elapsed = 0;

        void advanceTime(double seconds);
    };

    std::array<Token, 10> tokens_;
};

} // namespace app
