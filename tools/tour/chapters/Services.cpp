/*
 * Takes the game through the places where it raises a system sheet, shooting a sheet before any
 * answer is given. The main run goes through the More window, then sheets opened over the main
 * menu, then the rating prompt. The first two steps end back in the main menu, where the next one
 * begins, so their order matters. Two shorter runs cover the Amazon rating prompt and the browser
 * upsell dialog.
 */
#include "app/ads/AdManager.h"
#include "app/game/Game.h"
#include "app/stats/GameStatsManager.h"
#include "framework/BuildConfig.h"
#include "framework/states/StateManager.h"
#include "platform/ui/SystemSheets.h"
#include "player/Lists.h"
#include "tour/Tour.h"

namespace tools::tour {
namespace {

constexpr int NO = 0;
constexpr int YES = 1;

void shootAndAnswer(Scene& scene, std::string_view name, int button) {
    scene.waitUntil(name, [&scene] { return scene.host().sheets().current() != nullptr; });
    scene.shoot(name);
    scene.answerSheet(button);
}

// `beneath` is the state expected once button1 has closed the shown one.
void shootState(Scene& scene, std::string_view name, std::string_view state, std::string_view beneath) {
    scene.waitForState(state);
    scene.run(1);
    scene.shoot(name);
    scene.tapInto("button1", beneath);
}

void showMoreWindow(Scene& scene) {
    // Row ids rather than positions: tapRow is also given AdManager's product ids below.
    constexpr int SMALLEST_PACK = 40;
    constexpr int LIKE = 0;
    constexpr int POST = 1;
    constexpr int TWEET = 2;

    scene.tapInto("rightButtonC", app::GAME_STATE_MORE);
    tapRow(scene, SMALLEST_PACK);
    shootAndAnswer(scene, "test-store", YES);
    scene.waitForState(app::GAME_STATE_PURCHASE_SUCCESSFUL);
    scene.tapInto("button1", app::GAME_STATE_MORE);

    selectTab(scene, 2);
    tapRow(scene, app::AdManager::VIDEO_PRODUCT_ID);
    shootAndAnswer(scene, "video", NO);
    if (framework::build().isAndroid()) {
        tapRow(scene, app::AdManager::OFFER_WALL_PRODUCT_ID);
        shootAndAnswer(scene, "offer-wall", YES);
        shootState(scene, "reward", app::GAME_STATE_REWARD_AD_OPT_IN, app::GAME_STATE_MORE);
    }

    selectTab(scene, 3);
    scene.shoot("social");
    tapRow(scene, POST);
    // The first post brings up a login sheet before its own. The tweet and the like wait for no
    // login, so the post has to come first.
    shootAndAnswer(scene, "login", YES);
    shootAndAnswer(scene, "post", YES);
    tapRow(scene, TWEET);
    shootAndAnswer(scene, "tweet", YES);
    tapRow(scene, LIKE);
    scene.interrupt();
    shootAndAnswer(scene, "like", YES);
    scene.shoot("social-done");
    scene.tapInto("tab0", app::GAME_STATE_MAIN_MENU);
}

void showMainMenuSheets(Scene& scene) {
    app::GameStatsManager::instance().openLeaderboards();
    // Accepting the join sheet is what leads on to the leaderboard sheet.
    shootAndAnswer(scene, "join", YES);
    shootAndAnswer(scene, "leaderboard", NO);

    app::Game::states().pushState(app::GAME_STATE_MORE_GAMES);
    shootState(scene, "more-games", app::GAME_STATE_MORE_GAMES, app::GAME_STATE_MAIN_MENU);

    if (framework::build().isAndroid()) {
        scene.pressBack();
        // Answering NO keeps the game running for the rating prompt that follows.
        shootAndAnswer(scene, "quit", NO);
    }
}

void showRatingPrompt(Scene& scene) {
    scene.waitUntil("the rating prompt", [&scene] {
        // The condition has a side effect: every poll interrupts the game again until a sheet is
        // up.
        scene.interrupt();
        return scene.host().sheets().current() != nullptr;
    });
    // The sheet stays unanswered, so this has to be the last step of a run.
    scene.shoot("rating");
}

void keepScores(platform::HeadlessHost& host) {
    std::vector<int> scores;
    for (int place = 1; place <= 20; ++place) {
        // Integer division gives falling scores: 1200 for place 1, 171 for place 7, 60 for place
        // 20.
        scores.push_back(1200 / place);
    }
    host.stores().texts["leaderboard.json"] = nlohmann::json{{"scores", scores}}.dump();
}

} // namespace

// Every sheet of the stand-ins, and the screens that lead to them.
void tourServices(Tour& tour) {
    tour.playEverywhere({.prepare = keepScores}, [](Scene& scene) {
        scene.boot();
        showMoreWindow(scene);
        showMainMenuSheets(scene);
        showRatingPrompt(scene);
    });
    tour.play(
        {.build = player::Build::AMAZON},
        [](Scene& scene) {
            scene.boot();
            showRatingPrompt(scene);
        },
        "-amazon");
    tour.play({.build = player::Build::BROWSER}, [](Scene& scene) {
        scene.boot();
        app::Game::states().pushState(app::GAME_STATE_MOBILE_EXCLUSIVE_UPSELL_DIALOG);
        shootState(scene, "upsell", app::GAME_STATE_MOBILE_EXCLUSIVE_UPSELL_DIALOG,
                   app::GAME_STATE_MAIN_MENU);
    });
}

} // namespace tools::tour
