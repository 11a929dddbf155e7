#pragma once

#include "platform/runtime/Input.h"

#include <SDL_events.h>

#include <array>
#include <optional>
#include <variant>

namespace platform {

struct WheelInput {
    Point position;
    double notches = 0;
};

struct KeyInput {
    int keyCode = 0;
    bool down = false;
};

/// Turns SDL's mouse, finger and key events into the host's input, with positions on the stage.
class SdlInput {
public:
    /// Empty for an event that means nothing to the game.
    using Input = std::variant<std::monostate, PointerInput, WheelInput, KeyInput>;

    explicit SdlInput(Size stage) : stage_(stage) {}

    Input translate(const SDL_Event& event, Size window);

private:
    static constexpr std::size_t MAX_FINGERS = 10;

    Input mouseButton(const SDL_MouseButtonEvent& event, Size window);
    Input mouseMotion(const SDL_MouseMotionEvent& event, Size window);
    Input finger(const SDL_TouchFingerEvent& event, Size window);
    Point toStage(double x, double y, Size window) const;
    /// A press on the bars beside the stage is no touch.
    bool isOnStage(Point position) const {
        return Rect{0, 0, stage_.width, stage_.height}.contains(position);
    }

    Size stage_;
    Point mouse_;
    bool mouseDown_ = false;
    /// A finger's touch id is its place here.
    std::array<std::optional<std::pair<SDL_TouchID, SDL_FingerID>>, MAX_FINGERS> fingers_;
};

} // namespace platform
