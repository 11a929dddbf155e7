/*
 * Pushes a row of dialogs, one at a time, over the main menu of a booted game and shoots each, in
 * all variants of playEverywhere. Every dialog must lead back to the menu by its button1 before
 * the next is pushed, so one that fails breaks off the rest of that variant.
 */
#include "app/game/Game.h"
#include "framework/states/StateManager.h"
#include "tour/Tour.h"

namespace tools::tour {

// The dialogs whose words no manager has to fill in, each opened over the main menu.
void tourDialogs(Tour& tour) {
    // Static, so that the script can use it without a capture.
    static constexpr std::pair<std::string_view, std::string_view> DIALOGS[] = {
        {"reset", app::GAME_STATE_RESET_GAME_CONFIRMATION},
        {"no-funds", app::GAME_STATE_NOT_ENOUGH_FUNDS_CONFIRMATION},
        {"promotion", app::GAME_STATE_SPECIAL_PROMOTION},
        {"tutorial-attack", app::GAME_STATE_TUTORIAL_GAMEPLAY_ATTACK},
        {"tutorial-health", app::GAME_STATE_TUTORIAL_GAMEPLAY_HEALTH},
        {"tutorial-stamina", app::GAME_STATE_TUTORIAL_STAMINA},
        {"tutorial-boss", app::GAME_STATE_TUTORIAL_BOSS},
    };
    tour.playEverywhere({}, [](Scene& scene) {
        scene.boot();
        scene.run(8);
        for (const auto& [name, state] : DIALOGS) {
            app::Game::states().pushState(state);
            scene.waitForState(state);
            scene.shoot(name);
            scene.tapInto("button1", app::GAME_STATE_MAIN_MENU);
        }
    });
}

} // namespace tools::tour
