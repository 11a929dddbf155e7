#pragma once

#include "bench/Measurement.h"
#include "platform/sdl/OffscreenCanvas.h"

#include <functional>

namespace tools::bench {

/// Times whole frames against handing the very same vertices straight to SDL. Give it to a headless host as
/// its renderer; the stage must be of the canvas's size.
class SdlComparison final : public platform::Renderer {
public:
    explicit SdlComparison(platform::Size stage) : canvas_(stage) {}

    /// Runs `step` and `draw` for that many frames, each with a bare replay beside it: a pair. Gives the two
    /// median times, where the whole frame's extra time goes, and the spread of the pairs' ratios, whose
    /// median has the limit. Whatever else the machine does for longer than a pair weighs on both halves
    /// alike, and hardly moves their ratio.
    Figures compare(int frames, const std::function<void()>& step, const std::function<void()>& draw);

    /// Of the latest frame.
    int drawCalls() const { return drawCalls_; }

    std::unique_ptr<platform::GpuTexture> createTexture(platform::PixelSource pixels) override;
    void beginFrame(platform::Size stage) override;
    void draw(const platform::BatchState& state, std::span<const platform::Vertex> vertices) override;
    void endFrame() override;

private:
    struct Batch {
        SDL_Texture* texture = nullptr;
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        std::optional<SDL_Rect> clip;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    };

    void record(const platform::BatchState& state, std::span<const platform::Vertex> vertices);
    void replay();
    void waitForPixels();

    platform::OffscreenCanvas canvas_;
    /// While it is set, a frame is kept instead of drawn.
    bool recording_ = false;
    std::vector<Batch> batches_;
    int drawCalls_ = 0;
    /// Of the latest frame drawn whole: ending it hands SDL its queue of calls.
    double flushTime_ = 0;
};

} // namespace tools::bench
