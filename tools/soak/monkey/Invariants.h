#pragma once

#include "platform/runtime/Renderer.h"
#include "player/Player.h"

namespace tools::soak {

/// What must hold after every frame of one launch, whatever the player does.
class Invariants {
public:
    /// Throws std::runtime_error for the first that does not.
    void check(player::Player& player);

private:
    void checkStates();

    int framesInTransition_ = 0;
    int framesOfStalledRun_ = 0;
};

/// Draws nothing, and throws for a corner that is at no real place.
class StrictRenderer final : public platform::Renderer {
public:
    std::unique_ptr<platform::GpuTexture> createTexture(platform::PixelSource) override;
    void beginFrame(platform::Size) override {}
    void draw(const platform::BatchState&, std::span<const platform::Vertex> vertices) override;
    void endFrame() override {}
};

} // namespace tools::soak
