/*
 * Starts SDL's video with a driver that can show something, then creates a hidden window, scaled
 * down where the desktop is too small for the stage. Video has to be running before the desktop is
 * measured, which is why it starts in the initializer list. The window stays hidden until other
 * code shows it.
 */
#include "platform/sdl/SdlWindow.h"

#include "platform/core/Numbers.h"

#include <string_view>

namespace platform {
namespace {

constexpr const char* DRIVER_SETTING = "SDL_VIDEODRIVER";
/// Leaves room for the title bar.
constexpr double DESKTOP_SHARE = 0.92;
constexpr double SMALLEST_SCALE = 0.2;

/// Left to itself with no display, SDL quietly picks a driver that shows nothing.
std::string driversThatShow() {
    // Without its folder, Wayland's library complains on standard error.
    const bool waylandPossible = SDL_getenv("XDG_RUNTIME_DIR") || SDL_getenv("WAYLAND_DISPLAY");
    std::string drivers;
    // Keeps SDL's own order of preference: x11, wayland and dummy become "x11,wayland", which SDL
    // tries from left to right.
    for (int index = 0; index < SDL_GetNumVideoDrivers(); ++index) {
        const std::string_view driver = SDL_GetVideoDriver(index);
        const bool invisible = driver == "offscreen" || driver == "dummy" || driver == "evdev";
        if (!invisible && (driver != "wayland" || waylandPossible)) {
            drivers.append(drivers.empty() ? "" : ",").append(driver);
        }
    }
    return drivers;
}

SdlSubsystem startVideo() {
    const char* wanted = SDL_getenv(DRIVER_SETTING);
    const std::string drivers = wanted && *wanted ? wanted : driversThatShow();
    // A driver named in the environment has already won above. The override priority is needed
    // because a variable of the same name, even an empty one, outranks a normal hint.
    SDL_SetHintWithPriority(DRIVER_SETTING, drivers.c_str(), SDL_HINT_OVERRIDE);
    return {SDL_INIT_VIDEO, "Cannot open a window, because there is no display"};
}

double scaleThatFitsDesktop(Size stage) {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) {
        return 1;
    }
    // The tighter side decides: a stage of 800 x 1000 on a desktop of 1600 x 1000 gives 0.92 *
    // min(2, 1) = 0.92, so a window of 736 x 920. The clamp below keeps a small stage from being
    // enlarged.
    const double fit = DESKTOP_SHARE * std::min(desktop.w / stage.width, desktop.h / stage.height);
    return std::clamp(fit, SMALLEST_SCALE, 1.0);
}

} // namespace

SdlWindow::SdlWindow(const std::string& title, Size stage) : video_(startVideo()) {
    const double scale = scaleThatFitsDesktop(stage);
    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   toInt(std::round(stage.width * scale)),
                                   toInt(std::round(stage.height * scale)),
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
    if (!window_) {
        throw SdlError("Cannot open a window");
    }
    SDL_SetWindowMinimumSize(native(), toInt(stage.width * SMALLEST_SCALE),
                             toInt(stage.height * SMALLEST_SCALE));
    // May give null, in which case setHandCursor leaves the pointer alone.
    handCursor_.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND));
}

Size SdlWindow::size() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(native(), &width, &height);
    return {static_cast<double>(width), static_cast<double>(height)};
}

int SdlWindow::refreshRate() const {
    SDL_DisplayMode mode;
    // If the display index is an error, it is negative, the mode query fails too, and the result
    // is 0.
    return SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(native()), &mode) == 0 ? mode.refresh_rate : 0;
}

void SdlWindow::setHandCursor(bool hand) {
    if (hand != showsHand_ && handCursor_) {
        showsHand_ = hand;
        SDL_SetCursor(hand ? handCursor_.get() : SDL_GetDefaultCursor());
    }
}

} // namespace platform
