#include "platform/sdl/SdlWindow.h"

#include "platform/core/Numbers.h"

#include <string_view>

namespace platform {
namespace {

constexpr const char* NO_DISPLAY = "Cannot open a window";
/// Leaves room for the title bar.
constexpr double DESKTOP_SHARE = 0.92;
constexpr double SMALLEST_SCALE = 0.2;

/// With no display SDL quietly picks a driver that shows nothing. That is only of use when asked for.
void refuseInvisibleFallback() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* wanted = SDL_getenv("SDL_VIDEODRIVER");
    const bool invisible = driver == "offscreen" || driver == "dummy" || driver == "evdev";
    if (invisible && (!wanted || std::string_view(wanted).find(driver) == std::string_view::npos)) {
        throw std::runtime_error(std::string(NO_DISPLAY) +
                                 ": there is no display (is DISPLAY or WAYLAND_DISPLAY set?)");
    }
}

double scaleThatFitsDesktop(Size stage) {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) {
        return 1;
    }
    const double fit = DESKTOP_SHARE * std::min(desktop.w / stage.width, desktop.h / stage.height);
    return std::clamp(fit, SMALLEST_SCALE, 1.0);
}

} // namespace

SdlWindow::SdlWindow(const std::string& title, Size stage) : video_(SDL_INIT_VIDEO, NO_DISPLAY) {
    refuseInvisibleFallback();
    const double scale = scaleThatFitsDesktop(stage);
    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   toInt(std::round(stage.width * scale)),
                                   toInt(std::round(stage.height * scale)),
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
    if (!window_) {
        throw SdlError(NO_DISPLAY);
    }
    SDL_SetWindowMinimumSize(native(), toInt(stage.width * SMALLEST_SCALE),
                             toInt(stage.height * SMALLEST_SCALE));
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
    return SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(native()), &mode) == 0 ? mode.refresh_rate : 0;
}

void SdlWindow::setHandCursor(bool hand) {
    if (hand != showsHand_ && handCursor_) {
        showsHand_ = hand;
        SDL_SetCursor(hand ? handCursor_.get() : SDL_GetDefaultCursor());
    }
}

} // namespace platform
