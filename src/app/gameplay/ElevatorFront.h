#pragma once

#include "platform/display/Container.h"
#include "platform/display/Image.h"

namespace platform {
class TextureAtlas;
}

namespace app {

/// The four panels that close the car until they are blown away at the start of a run.
class ElevatorFront final : public platform::Container {
public:
    static constexpr std::size_t PIECES = 4;

    /// It is not shown before the first `reset`.
    explicit ElevatorFront(const platform::TextureAtlas& atlas);

    void reset();
    void startBreaking();
    void update(double deltaTime);
    bool breaking() const { return breaking_; }

private:
    struct Piece {
        std::shared_ptr<platform::Image> image;
        platform::Point velocity;
    };

    std::array<Piece, PIECES> pieces_;
    bool breaking_ = false;
    double elapsed_ = 0;
};

} // namespace app
