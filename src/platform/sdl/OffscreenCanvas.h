#pragma once

#include "platform/data/Bitmap.h"
#include "platform/sdl/SdlRenderer.h"

namespace platform {

/// The real renderer with no display, for screenshots and measurements. Hand `renderer()` to a headless host.
class OffscreenCanvas {
public:
    /// Throws SdlError when SDL's offscreen driver cannot draw.
    explicit OffscreenCanvas(Size pixels);

    SdlRenderer& renderer() { return renderer_; }
    /// The frame that was drawn last.
    Bitmap screenshot() { return renderer_.readPixels(); }

private:
    SdlSubsystem video_;
    SdlHandle<SDL_Window, SDL_DestroyWindow> window_;
    SdlRenderer renderer_;
};

} // namespace platform
