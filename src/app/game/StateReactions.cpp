/*
 * Turns state events and the end of a level into work on the run, the HUD and the network monitor.
 * Each handler compares the state that comes or goes with the ones it knows and ignores the rest.
 * The gameplay state loads the run when its entry starts, starts it when the entry has finished,
 * pauses it when the exit starts and unloads it when the exit has finished. Yielding pauses the
 * run without unloading it, and raising brings it back. The network monitor is stopped while the
 * run is in front and started again when the run yields or is unloaded.
 */
#include "app/game/StateReactions.h"

#include "app/App.h"
#include "app/game/Game.h"
#include "app/gameplay/GameplayManager.h"
#include "app/hud/HUDManager.h"
#include "app/level/LevelManager.h"
#include "app/stats/GameStatsManager.h"
#include "framework/BuildConfig.h"
#include "framework/construct/ads/Ads.h"
#include "framework/net/NetworkMonitor.h"
#include "framework/pause/PauseManager.h"
#include "framework/states/GameState.h"
#include "framework/states/StateManager.h"

namespace app {

using framework::NetworkMonitor;
using framework::PauseManager;
using framework::TransitionData;

namespace {

constexpr int RESUME_COUNTDOWN = 3;

// Needs the gameplay window to exist, since the result of `findWindow` is dereferenced at once.
// Stopping the monitor here is paired with the start in `unloadRun`.
void loadRun() {
    NetworkMonitor::instance().stop();
    GameplayManager::instance().load(*framework::findWindow(GAME_STATE_GAMEPLAY));
}

void startRun() {
    Game& game = Game::instance();
    GameplayManager::instance().start(game.chosenLevelId(), game.chosenCharacterIds());
}

// The run and the HUD are paused separately, so both calls are needed to hold the whole screen
// still.
void pauseRun() {
    PauseManager::instance().pause(GameplayManager::instance());
    PauseManager::instance().pause(HUDManager::instance());
}

void unloadRun() {
    GameplayManager::instance().unload();
    NetworkMonitor::instance().start();
}

/// A victory has chosen the next level, but only the characters of the one just played are loaded.
void restartRun() {
    // With no current level the chosen one stays as it is.
    if (const Level* played = LevelManager::instance().currentLevel()) {
        Game::instance().setChosenLevelId(played->id());
    }
    // The chosen level must be put back before this, because `startRun` reads it. The monitor,
    // which unloading starts, is stopped again by the loading.
    unloadRun();
    loadRun();
    startRun();
}

} // namespace

void StateReactions::init() {
    // Both lambdas keep a bare `this`, so the object must stay where it is for as long as the
    // subscriptions live.
    const auto react = [this](const auto& event, void (StateReactions::*handler)(const TransitionData&)) {
        subscriptions_.add(Game::states(), event, [this, handler](const TransitionData& transition) {
            (this->*handler)(transition);
        });
    };
    react(framework::EVENT_ENTER_STARTED, &StateReactions::onGameStateEnterStarted);
    react(framework::EVENT_ENTER_FINISHED, &StateReactions::onGameStateEnterFinished);
    react(framework::EVENT_EXIT_STARTED, &StateReactions::onGameStateExitStarted);
    react(framework::EVENT_EXIT_FINISHED, &StateReactions::onGameStateExitFinished);
    react(framework::EVENT_RAISE, &StateReactions::onGameStateRaised);
    react(framework::EVENT_YIELD, &StateReactions::onGameStateYielded);
    react(framework::EVENT_DUMP, &StateReactions::onGameStateDumped);
    subscriptions_.add(GameplayManager::instance(), EVENT_LEVEL_ENDED,
                       [this](int reason) { levelEnd_.onLevelEnded(reason); });
}

void StateReactions::onGameStateEnterStarted(const TransitionData& transition) {
    if (transition.toId() == GAME_STATE_GAMEPLAY) {
        loadRun();
    }
}

void StateReactions::onGameStateEnterFinished(const TransitionData& transition) {
    if (transition.toId() == GAME_STATE_GAMEPLAY) {
        startRun();
    } else if (transition.toId() == GAME_STATE_LOAD_IN_GAME) {
        loading_.begin(transition.data);
    } else if (transition.toId() == GAME_STATE_MORE) {
        Game::ads().checkTapjoyPoints();
    }
}

void StateReactions::onGameStateExitStarted(const TransitionData& transition) {
    // Only paused here, since the run is still loaded until the exit has finished.
    if (transition.fromId() == GAME_STATE_GAMEPLAY) {
        pauseRun();
    }
}

void StateReactions::onGameStateExitFinished(const TransitionData& transition) {
    if (transition.fromId() == GAME_STATE_SPLASH_PRELOADER) {
        App::instance().removeLoadingScreen();
    } else if (transition.fromId() == GAME_STATE_RESET_GAME_CONFIRMATION) {
        // Leaving the dialog is not enough: the game is reset only if the transition carries a
        // true `reset`.
        if (transition.data["reset"].boolean()) {
            Game::instance().resetGame();
        }
    } else if (transition.fromId() == GAME_STATE_GAMEPLAY) {
        unloadRun();
    } else if (transition.fromId() == GAME_STATE_LOAD_IN_GAME) {
        loading_.finish();
    } else if (transition.fromId() == GAME_STATE_SCORES) {
        GameStatsManager::instance().clearUnseenAchievements();
    }
}

void StateReactions::onGameStateRaised(const TransitionData& transition) {
    if (transition.toId() != GAME_STATE_GAMEPLAY) {
        return;
    }
    // Only the browser build rebuilds the run on a restart; any other return to the run counts
    // down from 3.
    if (framework::build().isBrowser() && transition.data["restart"].boolean()) {
        restartRun();
    } else {
        HUDManager::instance().startCountdown(RESUME_COUNTDOWN);
    }
    // Needed on both paths, as `onGameStateYielded` has removed the listeners. The monitor, which
    // yielding started, has to be stopped here too, because the countdown path does not go through
    // `loadRun`.
    GameplayManager::instance().registerEventListeners();
    NetworkMonitor::instance().stop();
}

void StateReactions::onGameStateYielded(const TransitionData& transition) {
    if (transition.fromId() == GAME_STATE_GAMEPLAY) {
        GameplayManager::instance().unregisterEventListeners();
        // Or its end would resume the run under whatever covers it.
        HUDManager::instance().stopCountdown();
        pauseRun();
        NetworkMonitor::instance().start();
    }
}

void StateReactions::onGameStateDumped(const TransitionData& transition) {
    if (transition.fromId() == GAME_STATE_GAMEPLAY) {
        unloadRun();
    }
}

} // namespace app
