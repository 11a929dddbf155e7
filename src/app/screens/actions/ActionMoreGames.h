#pragma once

#include "framework/core/Action.h"

namespace app {

/// Shows the maker's other games: inside the game, or in a new window of the browser that it runs in.
class ActionMoreGames final : public framework::Action {
public:
    void doAction() override;
};

} // namespace app
