#pragma once

#include "framework/SaveParticipant.h"
#include "framework/pause/PauseManager.h"
#include "framework/states/GameStateManager.h"

namespace app {

/// The game's managers, made in this order and destroyed in the reverse. Everything else reaches them through
/// their `instance()`; the start-up steps give them their data.
struct Managers {
    using Participants = std::vector<framework::SaveParticipant*>;

    framework::PauseManager pauseTree;
    framework::GameStateManager states;

    // Money and products.

    // Outside services.

    // Characters.

    // Levels and the run.

    // What the player sees and uses in a run.

    // Statistics.

    // Selection and tabbed screens.

    // Menus and dialogs.

    /// The order in which the sections of the save are read and written.
    Participants saveOrder();
    /// The order in which a game reset erases them.
    Participants eraseOrder();
    /// The stock of a new player.
    void giveStarterItems();
};

} // namespace app
