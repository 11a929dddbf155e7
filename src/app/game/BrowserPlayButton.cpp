#include "app/game/BrowserPlayButton.h"

#include "app/game/Game.h"
#include "app/level/LevelManager.h"
#include "framework/core/ExtButton.h"
#include "framework/states/StateActions.h"

#include <nlohmann/json.hpp>

namespace app {
namespace {

constexpr int BROWSER_LEVEL_ID = 2;

} // namespace

void setupBrowserPlayButton(framework::ExtButton& button) {
    Game::instance().setChosenLevelId(BROWSER_LEVEL_ID);
    LevelManager::instance().refreshOwnedScenarios();
    button.setTriggerAction(std::make_shared<framework::ActionPushGameState>(
        GAME_STATE_LOAD_IN_GAME, platform::Json{{"toState", GAME_STATE_GAMEPLAY}, {"method", "set"}}));
}

} // namespace app
