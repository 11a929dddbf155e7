#include "platform/sdl/OffscreenCanvas.h"

#include "platform/core/Numbers.h"

namespace platform {
namespace {

SdlSubsystem startOffscreenVideo() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nothing reads SDL's events here, so an interrupt must be left to end the process.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return {SDL_INIT_VIDEO, "Cannot start the offscreen driver"};
}

} // namespace

OffscreenCanvas::OffscreenCanvas(Size pixels)
    : video_(startOffscreenVideo()),
      window_(SDL_CreateWindow("", 0, 0, toInt(pixels.width), toInt(pixels.height), SDL_WINDOW_OPENGL)),
      renderer_(window_.get(), false) {}

} // namespace platform
