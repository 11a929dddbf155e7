#pragma once

namespace tools::soak {

class Session;

/// The monkey's fingers count from 0. It has the mouse as well.
inline constexpr int FINGERS = 4;

/// Does one thing that a player, the device or an outside service might do, and lets a few frames pass.
void makeRandomMove(Session& session);

} // namespace tools::soak
