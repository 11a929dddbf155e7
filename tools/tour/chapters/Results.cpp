/*
 * Takes one run from its loading screen through a pause to the level's end, with a picture at
 * each. The state is pushed directly, without going through the menus, and the bot takes over once
 * gameplay is reached.
 */
#include "app/game/Game.h"
#include "app/stats/GameStatsManager.h"
#include "framework/states/StateManager.h"
#include "player/Bot.h"
#include "tour/Tour.h"

namespace tools::tour {
namespace {

constexpr double REVEAL_SECONDS = 1;

void shootResults(Scene& scene) {
    scene.boot();
    app::Game::states().pushState(app::GAME_STATE_LOAD_IN_GAME,
                                  {{"toState", app::GAME_STATE_GAMEPLAY}, {"method", "set"}});
    scene.run(0.6);
    scene.shoot("loading");
    scene.waitForState(app::GAME_STATE_GAMEPLAY);

    // An earlier, poorer run, so that this one sets records.
    app::LevelStats& record =
        app::GameStatsManager::instance().career().levels.at(app::Game::instance().chosenLevelId());
    // Changed before the run ends, so that its results are compared with this record.
    ++record.ACC_runs;
    record.MAX_distance = app::FLOOR_HEIGHT;

    player::Bot bot(scene);
    bot.play(15);
    bot.change({.usesPowerUps = true});
    scene.pressBack();
    scene.run(REVEAL_SECONDS);
    scene.shoot("pause");
    // The game has to be back in gameplay before the bot can play on.
    scene.tapInto("centerButton", app::GAME_STATE_GAMEPLAY);
    bot.playToEnd();
    scene.run(REVEAL_SECONDS);
    scene.shoot("level-end");
}

} // namespace

// The save turns the tutorial off and marks ads as removed.
void tourResults(Tour& tour) {
    const nlohmann::json save{{"tutorial", {{"enabled", false}}}, {"promotions", {{"adsRemoved", true}}}};
    tour.playEverywhere({.save = save}, shootResults);
    tour.play({.build = player::Build::BROWSER, .save = save}, shootResults, "-browser");
}

} // namespace tools::tour
