/*
 * Translates one SDL event at a time into at most one pointer, wheel or key input. Window
 * positions are mapped to the stage through the letterbox for the window's current size. The
 * mouse's last position and button state are kept between events, since wheel and leave events are
 * reported at that position and a drag must outlast the stage's edge. Fingers hold numbered places
 * from touch to release.
 */
#include "platform/sdl/SdlInput.h"

#include "platform/sdl/Letterbox.h"

#include <algorithm>

namespace platform {
namespace {

SdlInput::Input key(const SDL_KeyboardEvent& event) {
    // Holding a key makes SDL repeat its press; only the first counts.
    if (event.repeat != 0) {
        return {};
    }
    const bool down = event.type == SDL_KEYDOWN;
    switch (event.keysym.sym) {
    case SDLK_LEFT: return KeyInput{KEY_LEFT, down};
    case SDLK_UP: return KeyInput{KEY_UP, down};
    case SDLK_RIGHT: return KeyInput{KEY_RIGHT, down};
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return KeyInput{KEY_BACK, down};
    default: return {};
    }
}

/// SDL also reports the mouse as a finger, and the fingers on a touchpad that moves the mouse.
bool echoesMouse(SDL_TouchID device) {
    if (device == SDL_MOUSE_TOUCHID) {
        return true;
    }
    // The type is asked only of a device that SDL lists. One it does not list counts as a real
    // touch.
    for (int index = 0; index < SDL_GetNumTouchDevices(); ++index) {
        if (SDL_GetTouchDevice(index) == device) {
            return SDL_GetTouchDeviceType(device) != SDL_TOUCH_DEVICE_DIRECT;
        }
    }
    return false;
}

} // namespace

SdlInput::Input SdlInput::translate(const SDL_Event& event, Size window) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return mouseButton(event.button, window);
    case SDL_MOUSEMOTION: return mouseMotion(event.motion, window);
    // SDL counts upwards, and a list goes on downwards.
    case SDL_MOUSEWHEEL: return WheelInput{mouse_, -event.wheel.preciseY};
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return finger(event.tfinger, window);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return key(event.key);
    case SDL_WINDOWEVENT:
        // With the button held the drag goes on outside the window, so no hover ends.
        if (event.window.event == SDL_WINDOWEVENT_LEAVE && !mouseDown_) {
            return PointerInput{MOUSE_TOUCH_ID, TouchPhase::HOVER_ENDED, mouse_};
        }
        return {};
    default: return {};
    }
}

SdlInput::Input SdlInput::mouseButton(const SDL_MouseButtonEvent& event, Size window) {
    if (event.which == SDL_TOUCH_MOUSEID || event.button != SDL_BUTTON_LEFT) {
        return {};
    }
    mouse_ = toStage(event.x, event.y, window);
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    // A press counts only on the stage, and a release only after a press that counted. Where the
    // release happens does not matter, so a drag that ends on the bars still ends.
    if (down ? !isOnStage(mouse_) : !mouseDown_) {
        return {};
    }
    mouseDown_ = down;
    return PointerInput{MOUSE_TOUCH_ID, down ? TouchPhase::BEGAN : TouchPhase::ENDED, mouse_};
}

SdlInput::Input SdlInput::mouseMotion(const SDL_MouseMotionEvent& event, Size window) {
    if (event.which == SDL_TOUCH_MOUSEID) {
        return {};
    }
    mouse_ = toStage(event.x, event.y, window);
    const TouchPhase hover = isOnStage(mouse_) ? TouchPhase::HOVER : TouchPhase::HOVER_ENDED;
    return PointerInput{MOUSE_TOUCH_ID, mouseDown_ ? TouchPhase::MOVED : hover, mouse_};
}

SdlInput::Input SdlInput::finger(const SDL_TouchFingerEvent& event, Size window) {
    // SDL gives fingers as fractions of the window: 0.5 in a window 800 wide is 400.
    const Point position = toStage(event.x * window.width, event.y * window.height, window);
    const std::pair identity(event.touchId, event.fingerId);
    auto place = std::find(fingers_.begin(), fingers_.end(), identity);
    const bool begins = event.type == SDL_FINGERDOWN;
    // Only a new finger that lands on the stage looks for a free place. If all are taken, the
    // search returns the end and the finger is ignored, as are its later moves and its release.
    if (begins && place == fingers_.end() && isOnStage(position) && !echoesMouse(event.touchId)) {
        place = std::find(fingers_.begin(), fingers_.end(), std::nullopt);
    }
    if (place == fingers_.end()) {
        return {};
    }
    const int id = static_cast<int>(place - fingers_.begin());
    if (event.type == SDL_FINGERUP) {
        // The lowest free place is reused: if fingers 0 and 1 are down and 0 lifts, the next
        // finger becomes 0.
        place->reset();
        return PointerInput{id, TouchPhase::ENDED, position};
    }
    *place = identity;
    return PointerInput{id, begins ? TouchPhase::BEGAN : TouchPhase::MOVED, position};
}

Point SdlInput::toStage(double x, double y, Size window) const {
    // A 400 by 300 stage in an 800 by 800 window is drawn at twice its size, 100 pixels down, so
    // the window's (400, 100) is (200, 0) on the stage.
    return Letterbox(stage_, window).toStage({x, y});
}

} // namespace platform
