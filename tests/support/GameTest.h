#pragma once

#include "app/Constants.h"
#include "player/Player.h"

#include <gmock/gmock.h>

namespace app {

using tools::player::Build;
using tools::player::Player;

/// For tests of the whole game. Change `setup` first if need be, then `boot()` to get to the main menu.
class GameTest : public testing::Test {
protected:
    /// Starts the application, in place of any earlier one, and leaves it on its splash screen.
    Player& launch() {
        player.reset();
        player = std::make_unique<Player>(setup);
        return *player;
    }

    Player& boot() {
        launch().boot();
        return *player;
    }

    tools::player::Setup setup;
    std::unique_ptr<Player> player;
};

} // namespace app
