#include "app/Classes.h"

#include "app/Constants.h"
#include "app/game/Game.h"
#include "app/screens/GameplayWindow.h"
#include "framework/core/ClassRegistry.h"
#include "framework/states/StateManager.h"
#include "app/powerups/PowerUpManager.h"

namespace app {

void registerClasses(framework::ClassRegistry& classes) {
    using framework::ManagedWindow;

    classes.add<framework::GameBase, Game>(FORGELINE_GAME_NAME_CLASS);
    framework::StateManager::registerClasses(classes);

    // The run and the menus.
    classes.add<ManagedWindow, GameplayWindow>("app::GameplayWindow");
    classes.add<ManagedWindow, GameplayWindow>("app::MainMenuWindow");

    // Selection and tabbed screens.

    // Button actions.

    PowerUpManager::registerClasses(classes);

    // Product conditions and game actions.
}

} // namespace app
