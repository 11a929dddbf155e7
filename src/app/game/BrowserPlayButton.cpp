/*
 * Marks the needed products as owned, chooses the level and gives the button an action that pushes
 * the loading state.
 */
#include "app/game/BrowserPlayButton.h"

#include "app/game/Game.h"
#include "app/level/LevelManager.h"
#include "app/store/StoreManager.h"
#include "framework/core/ExtButton.h"
#include "framework/states/StateActions.h"

#include <nlohmann/json.hpp>

namespace app {
namespace {

constexpr int BROWSER_LEVEL_ID = 2;
/// That level, and the two whose scenarios it plays in.
constexpr std::array BROWSER_PRODUCT_IDS{60, 61, 62};

} // namespace

void setupBrowserPlayButton(framework::ExtButton& button) {
    for (const int id : BROWSER_PRODUCT_IDS) {
        if (framework::Product* product = StoreManager::instance().products().find(id)) {
            // Sets the flag directly, not through activateProduct; an id without a product is
            // skipped.
            product->owned = true;
        }
    }
    Game::instance().setChosenLevelId(BROWSER_LEVEL_ID);
    LevelManager::instance().refreshOwnedScenarios();
    // With "set", InGameLoading calls setState rather than pushState once its dialog has left.
    button.setTriggerAction(std::make_shared<framework::ActionPushGameState>(
        GAME_STATE_LOAD_IN_GAME, platform::Json{{"toState", GAME_STATE_GAMEPLAY}, {"method", "set"}}));
}

} // namespace app
