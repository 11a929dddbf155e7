#pragma once

#include "framework/states/StateManager.h"
#include "platform/core/Singleton.h"

namespace framework {

/// The game's one state machine.
class GameStateManager final : public StateManager, public platform::Singleton<GameStateManager> {};

} // namespace framework
