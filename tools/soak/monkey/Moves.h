#pragma once

#include "platform/core/Geometry.h"

#include <array>

namespace tools::soak {

class Session;

/// The monkey's fingers count from 0. It has the mouse as well.
inline constexpr int FINGERS = 4;

/// Phones and tablets of every graphics size, and a window that is wider than it is tall.
inline constexpr std::array<platform::Size, 6> SCREENS{
    {{640, 1136}, {320, 480}, {240, 320}, {1080, 2400}, {1536, 2048}, {900, 600}}};

/// Does one thing that a player, the device or an outside service might do, and lets a few frames pass.
void makeRandomMove(Session& session);

} // namespace tools::soak
