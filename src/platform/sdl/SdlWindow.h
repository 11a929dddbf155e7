#pragma once

#include "platform/core/Geometry.h"
#include "platform/sdl/SdlHandles.h"

namespace platform {

/// The resizable window that shows the stage.
class SdlWindow {
public:
    /// Opens it as large as the stage, or as the desktop allows. Throws std::runtime_error without a display.
    SdlWindow(const std::string& title, Size stage);

    SDL_Window* native() const { return window_.get(); }
    /// In the units of mouse positions, which on a dense screen are larger than pixels.
    Size size() const;
    /// Of the screen that it is on; 0 when that is not known.
    int refreshRate() const;
    void setHandCursor(bool hand);

private:
    SdlSubsystem video_;
    SdlHandle<SDL_Window, SDL_DestroyWindow> window_;
    SdlHandle<SDL_Cursor, SDL_FreeCursor> handCursor_;
    bool showsHand_ = false;
};

} // namespace platform
