#pragma once

#include "platform/runtime/Renderer.h"
#include "platform/sdl/Letterbox.h"
#include "platform/sdl/SdlHandles.h"

#include <vector>

namespace platform {

/// Draws into a window through SDL's geometry call, with linear filtering and straight alpha.
class SdlRenderer final : public Renderer {
public:
    /// Throws SdlError when nothing can draw into the window.
    SdlRenderer(SDL_Window* window, bool waitForScreen);

    /// Decodes and uploads at once, so that the first frame with a new texture is no slower than the rest.
    std::unique_ptr<GpuTexture> createTexture(PixelSource pixels) override;
    void beginFrame(Size stage) override;
    void draw(const BatchState& state, std::span<const Vertex> vertices) override;
    void endFrame() override;

    /// Shows the frame, after which its pixels can no longer be read.
    void present() { SDL_RenderPresent(native()); }
    /// The whole picture of the frame just drawn, bars included.
    Bitmap readPixels();
    /// The GPU has dropped all textures. Each is uploaded again when it is next drawn.
    void onContextLost() { ++context_; }

    SDL_Renderer* native() const { return renderer_.get(); }
    SDL_Texture* native(GpuTexture* texture);

private:
    struct Upload;

    Size pictureSize() const;
    void setClip(const std::optional<Rect>& clip);
    void useStageUnits(bool use);
    bool submit(SDL_Texture* texture, std::span<const Vertex> vertices);

    SdlHandle<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    int context_ = 0;
    Letterbox letterbox_;
    std::optional<Rect> clip_;
    std::vector<int> indices_;
    std::vector<Vertex> clamped_;
};

} // namespace platform
