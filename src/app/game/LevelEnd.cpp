#include "app/game/LevelEnd.h"

#include "app/game/Game.h"
#include "app/gameplay/GameplayEvents.h"
#include "framework/core/Forgeline.h"
#include "framework/states/StateManager.h"
#include "platform/display/Stage.h"

#include <nlohmann/json.hpp>

namespace app {
namespace {

constexpr double RETRY_SECONDS = 0.01;

} // namespace

void LevelEnd::onLevelEnded(int reason) {
    reason_ = reason;
    unlockedProducts_.clear();
    showResults();
    Game::instance().writeSave();
}

// The state machine drops a push while another state is coming or going, so this waits its turn.
void LevelEnd::showResults() {
    framework::StateManager& states = Game::states();
    if (states.transitioning()) {
        framework::Forgeline::instance().stage().scheduler().delayCall(retry_, RETRY_SECONDS,
                                                                       [this] { showResults(); });
    } else if (states.isStateStacked(GAME_STATE_GAMEPLAY)) {
        states.pushState(GAME_STATE_LEVEL_END,
                         {{"reason", reason_}, {"unlockedProducts", unlockedProducts_}});
    }
}

} // namespace app
