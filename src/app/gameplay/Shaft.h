#pragma once

namespace app {

/// How far below the middle of a floor the car stands when it is level with the door.
inline constexpr double FLOOR_DOOR_Y_OFFSET = 88;
/// The camera looks this far above the car's origin.
inline constexpr double CAMERA_OFFSET_Y = -100;
/// Gravity, in pixels per second squared.
inline constexpr double G = 800;

} // namespace app
