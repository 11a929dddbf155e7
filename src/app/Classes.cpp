/*
 * Ties the text names used by the data files to the classes they stand for, each under the base
 * type it is registered as. The game, its windows, the window factories and some of the button
 * actions are listed here, while the states, power-ups, products and remaining game actions are
 * added by their own modules through the same registry. App calls this once, before the core is
 * initialised.
 */
#include "app/Classes.h"

#include "app/Constants.h"
#include "app/game/Game.h"
#include "app/powerups/PowerUpManager.h"
#include "app/screens/GameplayWindow.h"
#include "app/screens/InGameLoadingWindow.h"
#include "app/screens/LevelEndWindow.h"
#include "app/screens/MainMenuWindow.h"
#include "app/screens/PauseWindow.h"
#include "app/screens/WindowsFactory.h"
#include "app/screens/actions/ActionMoreGames.h"
#include "app/screens/selection/CharacterSelectionWindow.h"
#include "app/screens/selection/LevelSelectionWindow.h"
#include "app/screens/tabbed/TabbedWindowsFactory.h"
#include "app/social/RunActions.h"
#include "app/store/GameActions.h"
#include "framework/construct/products/Products.h"
#include "framework/core/ClassRegistry.h"
#include "framework/states/StateManager.h"

namespace app {

void registerClasses(framework::ClassRegistry& classes) {
    using framework::ManagedWindow;

    // App passes this same constant to the core's start, so the entry and that call have to keep
    // the same name.
    classes.add<framework::GameBase, Game>(FORGELINE_GAME_NAME_CLASS);
    framework::StateManager::registerClasses(classes);

    // The run and the menus.
    classes.add<ManagedWindow, GameplayWindow>("app::GameplayWindow");
    // The names are plain text that the compiler does not compare with the class beside them.
    // After renaming a class, the string must still match what the data files say.
    classes.add<ManagedWindow, MainMenuWindow>("app::MainMenuWindow");
    classes.add<ManagedWindow, PauseWindow>("app::PauseWindow");
    classes.add<ManagedWindow, LevelEndWindow>("app::LevelEndWindow");
    classes.add<ManagedWindow, InGameLoadingWindow>("app::InGameLoadingWindow");
    // The two window factories are registered with addSingleton, whereas the windows and actions
    // go through add.
    classes.addSingleton<framework::WindowFactory, WindowsFactory>("app::WindowsFactory");

    // Selection and tabbed screens.
    classes.add<ManagedWindow, LevelSelectionWindow>("app::LevelSelectionWindow");
    classes.add<ManagedWindow, CharacterSelectionWindow>("app::CharacterSelectionWindow");
    classes.addSingleton<framework::WindowFactory, TabbedWindowsFactory>("app::TabbedWindowsFactory");

    // Button actions.
    classes.add<framework::Action, ActionMoreGames>("app::ActionMoreGames");
    classes.add<framework::Action, ActionLeaderboardRun>("app::ActionLeaderboardRun");
    classes.add<framework::Action, ActionFacebookPostRun>("app::ActionFacebookPostRun");
    classes.add<framework::Action, ActionTwitterTweetRun>("app::ActionTwitterTweetRun");

    // This call and the two below pass the registry on, so the names they add are to be found in
    // those modules.
    PowerUpManager::registerClasses(classes);

    framework::Products::registerClasses(classes);
    registerGameActions(classes);
}

} // namespace app
