#pragma once

#include "platform/runtime/Renderer.h"

namespace platform {

/// A renderer that draws nothing and never asks for pixels. It counts the work of the latest frame.
class CountingRenderer final : public Renderer {
public:
    int drawCalls() const { return drawCalls_; }
    int quads() const { return quads_; }

    std::unique_ptr<GpuTexture> createTexture(PixelSource) override { return std::make_unique<GpuTexture>(); }
    void beginFrame(Size) override { drawCalls_ = quads_ = 0; }
    void draw(const BatchState&, std::span<const Vertex> vertices) override {
        ++drawCalls_;
        quads_ += static_cast<int>(vertices.size() / 4);
    }
    void endFrame() override {}

private:
    int drawCalls_ = 0;
    int quads_ = 0;
};

} // namespace platform
