/*
 * Tours the level and hero selection screens in one game, shooting the lists as they open and
 * again with later cards revealed. Each half starts from the main menu, so showLevels has to
 * return there before showHeroes runs.
 */
#include "player/Lists.h"
#include "tour/Tour.h"

namespace tools::tour {

namespace {

void showLevels(Scene& scene) {
    scene.tapInto("bottom/centerButton", app::GAME_STATE_LEVEL_SELECTION);
    scene.run(2);
    scene.shoot("levels");
    for (const int card : {3, 6}) {
        revealCard(scene, card);
        scene.shoot("levels-" + std::to_string(card));
    }
    scene.tapInto("bottom/leftButton", app::GAME_STATE_MAIN_MENU);
}

void showHeroes(Scene& scene) {
    scene.tapInto("rightButtonB", app::GAME_STATE_CHARACTER_SELECTION);
    scene.run(2);
    scene.shoot("heroes");
    for (const std::string position : {"position0", "position1"}) {
        scene.tapInto(position, app::GAME_STATE_CHARACTER_LINEUP);
        scene.run(1);
        scene.shoot("lineup-" + position);
        revealCard(scene, 3);
        scene.shoot("lineup-" + position + "-locked");
        // Back to the selection, where the next position can be tapped.
        scene.tapInto("button1", app::GAME_STATE_CHARACTER_SELECTION);
    }
}

void showBoth(Scene& scene) {
    scene.boot();
    showLevels(scene);
    showHeroes(scene);
}

} // namespace

void tourSelection(Tour& tour) {
    player::Setup setup;
    setup.save = {{"billing", {{"standardCurrencyCredits", 1250}}}};
    // Indexing creates the missing objects, and push_back turns the null at the end into an array
    // with this one level.
    setup.save["levels"]["levels"].push_back({{"id", 0}, {"completed", true}});
    tour.playEverywhere(setup, showBoth);

    setup.device.screen = {720, 1560};
    tour.play(setup, showBoth, "-tall");
}

} // namespace tools::tour
