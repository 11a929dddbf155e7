#pragma once

#include "app/game/InGameLoading.h"
#include "app/game/LevelEnd.h"
#include "framework/states/State.h"

namespace app {

/// Everything that the game root does when a state comes or goes: it removes the splash screen, binds the
/// screens to the run (mounts, starts, pauses and unmounts it as the gameplay state comes and goes), loads
/// characters behind the loading dialog, ends a level and resets the game.
class StateReactions {
public:
    /// Starts listening, once the managers have been set up. No state that it reacts to has come or gone
    /// before: the splash state leaves only when the start-up has finished.
    void init();
    /// Once a frame, before the run.
    void update() { loading_.update(); }

private:
    void onGameStateEnterStarted(const framework::TransitionData& transition);
    void onGameStateEnterFinished(const framework::TransitionData& transition);
    void onGameStateExitStarted(const framework::TransitionData& transition);
    void onGameStateExitFinished(const framework::TransitionData& transition);
    void onGameStateRaised(const framework::TransitionData& transition);
    void onGameStateYielded(const framework::TransitionData& transition);
    void onGameStateDumped(const framework::TransitionData& transition);

    InGameLoading loading_;
    LevelEnd levelEnd_;
    platform::Subscriptions subscriptions_;
};

} // namespace app
