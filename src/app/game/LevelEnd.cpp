/*
 * Settles a finished run. The earnings are credited and the achievements checked first, then a
 * completed level unlocks its successors, the results are requested, the run is logged, and the
 * save is written last so that it includes the credits and unlocks. The reason and the new unlocks
 * are kept as members because the results screen may have to wait for a later attempt on a timer.
 */
#include "app/game/LevelEnd.h"

#include "app/billing/BillingManager.h"
#include "app/game/Game.h"
#include "app/gameplay/GameplayEvents.h"
#include "app/level/LevelManager.h"
#include "app/stats/GameStatsManager.h"
#include "app/store/StoreManager.h"
#include "framework/construct/Extensions.h"
#include "framework/core/Forgeline.h"
#include "framework/states/StateManager.h"
#include "framework/util/Util.h"
#include "platform/display/Stage.h"

#include <nlohmann/json.hpp>

namespace app {
namespace {

constexpr double RETRY_SECONDS = 0.01;

// The analytics record rounds its figures up to these steps.
constexpr int FLOORS_STEP = 5;
constexpr int COINS_STEP = 250;
constexpr int SECONDS_STEP = 30;

/// Unlocks what the chosen level leads to, and chooses the first of it. Gives the ids that are newly owned.
std::vector<int> unlockNextLevels() {
    Game& game = Game::instance();
    // The chosen level must exist. It may have no product, and then nothing is unlocked.
    const framework::Product* completed = LevelManager::instance().level(game.chosenLevelId())->product();
    const std::vector<int> ids =
        completed ? completed->customData["unlockProductIds"].integers() : std::vector<int>();

    StoreManager& store = StoreManager::instance();
    std::vector<int> unlocked;
    for (const int id : ids) {
        // Products already owned are skipped, so replaying a level does not report them as new.
        if (framework::Product* product = store.products().find(id); product && !product->owned) {
            store.activateProduct(*product);
            unlocked.push_back(id);
        }
    }
    // The first successor is chosen even if it was owned before, so a replay moves on too. Without
    // a levelId in its data, the choice stays as it is.
    if (const framework::Product* next = ids.empty() ? nullptr : store.products().find(ids.front())) {
        game.setChosenLevelId(next->customData["levelId"].integer(game.chosenLevelId()));
    }
    return unlocked;
}

void logRunEnd(const GameStatsManager& stats) {
    const RunEndFigures figures =
        runEndFigures(stats.runDistance(), stats.runStandardCurrency(), stats.runTime());
    Game::extensions().flurryLogEvent(FLURRY_EVENT_PLAY_RUN_END,
                                      {{"level", Game::instance().chosenLevelId()},
                                       {"distance", figures.floors},
                                       {"standardCurrency", figures.standardCurrency},
                                       {"time", figures.seconds}});
}

} // namespace

RunEndFigures runEndFigures(double distance, int standardCurrency, double seconds) {
    using framework::roundUpNearest;
    // A distance of 12.7 floors counts as 12 and is given as 15; 501 coins become 750, and 61
    // seconds become 90.
    return {.floors = roundUpNearest(std::floor(distance / FLOOR_HEIGHT), FLOORS_STEP),
            .standardCurrency = roundUpNearest(standardCurrency, COINS_STEP),
            .seconds = roundUpNearest(seconds, SECONDS_STEP)};
}

void LevelEnd::onLevelEnded(int reason) {
    GameStatsManager& stats = GameStatsManager::instance();
    BillingManager::instance().addCredits(STANDARD_GAME_CURRENCY, stats.runStandardCurrency());
    BillingManager::instance().addCredits(PREMIUM_GAME_CURRENCY, stats.runPremiumCurrency());
    stats.checkLevelEndAchievements();

    reason_ = reason;
    // Any other reason empties the list, so unlocks from an earlier run are not shown again.
    unlockedProducts_ = reason == LEVEL_END_REASON_LEVEL_COMPLETE ? unlockNextLevels() : std::vector<int>();
    showResults();
    logRunEnd(stats);
    Game::instance().writeSave();
}

// The state machine drops a push while another state is coming or going, so this waits its turn.
void LevelEnd::showResults() {
    framework::StateManager& states = Game::states();
    // Each attempt looks at the states afresh. If gameplay is no longer stacked once they have
    // settled, the results are dropped and no further attempt is scheduled.
    if (states.transitioning()) {
        framework::Forgeline::instance().stage().scheduler().delayCall(retry_, RETRY_SECONDS,
                                                                       [this] { showResults(); });
    } else if (states.isStateStacked(GAME_STATE_GAMEPLAY)) {
        states.pushState(GAME_STATE_LEVEL_END,
                         {{"reason", reason_}, {"unlockedProducts", unlockedProducts_}});
    }
}

} // namespace app
