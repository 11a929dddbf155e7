#include "Snapshot.h"

#include "app/App.h"
#include "app/splash/SplashLoadingScreen.h"
#include "app/stats/GameStatsManager.h"
#include "framework/states/GameState.h"
#include "platform/display/Stage.h"
#include "platform/ui/SystemSheets.h"
#include "player/Lists.h"
#include "support/Golden.h"
#include "support/RunTest.h"

namespace app {
namespace {

using tools::player::revealCard;
using tools::player::selectTab;

/// The sizes and languages that the screens are seen in: the layout base in three languages, a tablet, a
/// very small phone, a tall phone, and the browser.
struct Variant {
    std::string_view name;
    Build build;
    platform::Device device;
};

void PrintTo(const Variant& variant, std::ostream* out) {
    *out << variant.name;
}

const Variant VARIANTS[] = {
    {"en", Build::GOOGLE_PLAY, {"", {"en-US"}}},
    {"es", Build::GOOGLE_PLAY, {"", {"es-ES"}}},
    {"pt", Build::GOOGLE_PLAY, {"", {"pt-BR"}}},
    {"tablet", Build::IOS, {"iPad3,4", {"en-US"}, {1536, 2048}}},
    {"small", Build::GOOGLE_PLAY, {"", {"en-US"}, {240, 320}}},
    {"tall", Build::GOOGLE_PLAY, {"", {"en-US"}, {720, 1560}}},
    {"browser", Build::BROWSER, {"", {"en-US"}}},
};

/// Each screen is described in every variant, as its named parts stand at fixed times after it was
/// reached; `make golden` rewrites the descriptions, and the diff shows what a change moved.
class ScreenSnapshot : public RunTest, public testing::WithParamInterface<Variant> {
protected:
    ScreenSnapshot() {
        setup.build = GetParam().build;
        setup.device = GetParam().device;
        setup.prepare = [](platform::HeadlessHost& host) {
            host.stores().texts["AppMetadata.json"] = R"({"uuid": "snapshot", "totalUpTime": 1e6})";
        };
    }

    /// The layout base in English is followed through its reveals; the others are seen settled.
    static bool detailed() { return GetParam().name == "en"; }

    /// What the window of the top state shows, and whatever lies above the game.
    void note(const std::string& title) {
        const std::string state = player->state();
        describer_.heading(title + " (" + state + ")");
        if (const framework::ManagedWindow* window = framework::findWindow(state)) {
            describer_.describe(*window);
        }
        describeOverlay();
    }

    /// Only what lies above the game, once the system's sheet has been up for a while.
    void noteSheet(const std::string& title) {
        player->waitUntil(title, [this] { return player->host().sheets().current() != nullptr; });
        runFor(SHEET_SECONDS);
        describer_.heading(title);
        describeOverlay();
    }

    /// Notes the screen at each of these times from now, in seconds.
    void noteAt(const std::string& title, std::initializer_list<double> times) {
        double now = 0;
        for (const double time : times) {
            runFor(time - now);
            now = time;
            note(title + " at " + seconds(time));
        }
    }

    void runFor(double seconds) {
        if (seconds > 0) {
            player->run(seconds);
        }
    }

    void expectMatches(std::string_view screen) {
        tests::expectMatchesGolden("screens-" + std::string(screen) + '-' + std::string(GetParam().name),
                                   describer_.text());
    }

    static std::string seconds(double time) {
        std::ostringstream text;
        text << time << " s";
        return text.str();
    }

    bool browser() const { return GetParam().build == Build::BROWSER; }
    /// Only Android asks before it quits.
    bool android() const { return GetParam().build == Build::GOOGLE_PLAY; }

    /// What the splash screen shows. It has no state of its own: the game root is not there yet.
    static void noteSplash(snapshot::Describer& describer, const std::string& title) {
        describer.heading("splash screen, " + title);
        describer.describe(*App::instance().splashLoadingScreen());
    }
    void noteSplash(const std::string& title) { noteSplash(describer_, title); }
    void noteText(const std::string& text) { describer_.append(text); }

private:
    static constexpr double SHEET_SECONDS = 0.5;

    void describeOverlay() {
        for (const auto& sheet : player->host().overlay().children()) {
            describer_.describe(*sheet);
        }
    }

    snapshot::Describer describer_;
};

TEST_P(ScreenSnapshot, Splash) {
    launch();
    const auto bar = [] { return App::instance().splashLoadingScreen()->fraction(); };
    player->waitUntil("the splash screen to show",
                      [] { return App::instance().splashLoadingScreen()->stage() != nullptr; });
    noteSplash("first shown");
    // The first half of the bar stands for the libraries and the second for the start-up steps; the
    // browser's bar shows only the libraries.
    player->waitUntil("a quarter of the bar", [&] { return bar() >= 0.25; });
    noteSplash("past a quarter");
    player->waitUntil("three quarters of the bar", [&] { return bar() >= 0.75; });
    noteSplash("past three quarters");
    snapshot::Describer last;
    player->waitUntil("the splash screen to go", [&] {
        if (!App::instance().splashLoadingScreen()) {
            return true;
        }
        last = {};
        noteSplash(last, "at its last frame");
        return false;
    });
    noteText(last.text());
    expectMatches("splash");
}

TEST_P(ScreenSnapshot, MainMenu) {
    boot();
    if (detailed()) {
        noteAt("first show", {0, 1.4, 2, 2.5, 3.5, 4.5, 6.3, 8});
    } else if (browser()) {
        // Its badges fade in with the side buttons.
        noteAt("first show", {1.4, 2, 8});
    } else {
        noteAt("first show", {8});
    }
    // The browser's play button starts a run at once; hero selection takes the backdrop away too.
    player->tapInto(browser() ? "rightButtonB" : "bottom/centerButton",
                    browser() ? GAME_STATE_CHARACTER_SELECTION : GAME_STATE_LEVEL_SELECTION);
    player->run(1);
    player->tapInto("bottom/leftButton", GAME_STATE_MAIN_MENU);
    noteAt("back from another screen",
           detailed() ? std::initializer_list<double>{0.5, 1, 1.5, 2.5} : std::initializer_list<double>{2.5});
    expectMatches("main-menu");
}

TEST_P(ScreenSnapshot, Dialogs) {
    static constexpr std::string_view DIALOGS[] = {
        GAME_STATE_RESET_GAME_CONFIRMATION,
        GAME_STATE_NOT_ENOUGH_FUNDS_CONFIRMATION,
        GAME_STATE_SPECIAL_PROMOTION,
        GAME_STATE_TUTORIAL_GAMEPLAY_ATTACK,
        GAME_STATE_TUTORIAL_GAMEPLAY_HEALTH,
        GAME_STATE_TUTORIAL_STAMINA,
        GAME_STATE_TUTORIAL_BOSS,
        GAME_STATE_MORE_GAMES,
    };
    // The tutorial gives its pop-ups their pictures.
    setup.save["tutorial"]["enabled"] = true;
    boot().run(8);
    for (const std::string_view state : DIALOGS) {
        Game::states().pushState(state);
        noteAt("opened", {1});
        player->tapInto("button1", GAME_STATE_MAIN_MENU);
    }
    if (browser()) {
        Game::states().pushState(GAME_STATE_MOBILE_EXCLUSIVE_UPSELL_DIALOG);
        noteAt("opening", {0.1, 0.3, 0.5, 1});
        player->tapInto("button1", GAME_STATE_MAIN_MENU);
    }
    // The system's own sheets, as the local stand-ins show them.
    if (android()) {
        player->pressBack();
        noteSheet("the question whether to quit");
        player->pressBack();
    }
    // The browser's store asks nothing through a sheet.
    if (!browser()) {
        Game::states().pushState(GAME_STATE_SPECIAL_PROMOTION);
        player->run(1);
        player->tap("button2");
        noteSheet("the store's question");
        player->answerSheet(0);
    }
    expectMatches("dialogs");
}

TEST_P(ScreenSnapshot, LoadingAndResults) {
    boot();
    Game::states().pushState(GAME_STATE_LOAD_IN_GAME, {{"toState", GAME_STATE_GAMEPLAY}, {"method", "set"}});
    if (detailed()) {
        noteAt("loading", {0.1, 0.4, 0.8, 1.2});
    } else {
        noteAt("loading", {0.8});
    }
    player->waitForState(GAME_STATE_GAMEPLAY);

    // An earlier, poorer run, so that this one holds the records.
    LevelStats& record = GameStatsManager::instance().career().levels.at(Game::instance().chosenLevelId());
    record.ACC_runs = 3;
    record.MAX_distance = FLOOR_HEIGHT;
    record.MAX_standardCurrency = 5;
    GameStatsManager::instance().setRunDistance(12.5 * FLOOR_HEIGHT);
    GameStatsManager::instance().addStandardCurrency(40);
    player->pressBack();
    if (detailed()) {
        noteAt("paused", {0, 0.1, 0.2, 0.3, 0.45, 0.6, 1});
    } else {
        noteAt("paused", {1});
    }
    player->tapInto("centerButton", GAME_STATE_GAMEPLAY);

    Game::states().pushState(GAME_STATE_LEVEL_END, {{"reason", 1}, {"unlockedProducts", {61, 62}}});
    noteAt("level completed", {1});
    expectMatches("results");
}

TEST_P(ScreenSnapshot, LevelAndHeroSelection) {
    setup.save = {{"billing", {{"standardCurrencyCredits", 1250}}}, {"tutorial", {{"enabled", false}}}};
    setup.save["levels"]["levels"].push_back({{"id", 0}, {"completed", true}});
    boot().run(3);
    if (!browser()) {
        // The browser's play button starts a run at once; its heroes are reached from the main menu.
        player->tapInto("bottom/centerButton", GAME_STATE_LEVEL_SELECTION);
        noteAt("levels",
               detailed() ? std::initializer_list<double>{0.5, 1, 2.5} : std::initializer_list<double>{2.5});
        revealCard(*player, 3);
        note("levels, a locked card");
    }
    player->tapInto("rightButtonB", GAME_STATE_CHARACTER_SELECTION);
    noteAt("heroes", detailed() ? std::initializer_list<double>{0.25, 0.5, 0.75, 1, 2.5}
                                : std::initializer_list<double>{2.5});
    for (const std::string position : {"position0", "position1"}) {
        player->tapInto(position, GAME_STATE_CHARACTER_LINEUP);
        noteAt("line-up for " + position, {1.5});
        revealCard(*player, 3);
        note("line-up for " + position + ", a locked card");
        if (position == "position0") {
            tools::player::tapCard(*player, 1);
            noteAt("line-up for " + position + ", another hero chosen", {0.5, 1.2});
        }
        player->tapInto("button1", GAME_STATE_CHARACTER_SELECTION);
    }
    noteAt("heroes after the swap", {1});
    expectMatches("selection");
}

TEST_P(ScreenSnapshot, TabbedWindows) {
    struct Road {
        std::string_view button;
        std::string_view state;
    };
    static constexpr Road ROADS[] = {
        {"bottom/rightButton", GAME_STATE_SHOP},
        {"rightButtonC", GAME_STATE_MORE},
        {"bottom/leftButton", GAME_STATE_SCORES},
        {"leftButtonB", GAME_STATE_SETTINGS},
    };
    constexpr int TAB_COUNT = 5;
    setup.save = {{"billing", {{"standardCurrencyCredits", 12500}}}, {"tutorial", {{"enabled", false}}}};
    setup.save["store"]["products"].push_back({{"id", 10}, {"owned", true}});
    setup.save["store"]["products"].push_back({{"id", PROMO_PRODUCT_ID}, {"owned", true}});
    boot().run(3);
    for (const Road& road : ROADS) {
        if (!player->find(road.button)) {
            continue;
        }
        player->tapInto(road.button, road.state);
        for (int tab = 1; tab < TAB_COUNT; ++tab) {
            if (player->get<platform::Button>("tab" + std::to_string(tab)).isEnabled()) {
                selectTab(*player, tab);
                note("tab " + std::to_string(tab));
            }
        }
        player->tapInto("tab0", GAME_STATE_MAIN_MENU);
    }
    expectMatches("tabs");
}

INSTANTIATE_TEST_SUITE_P(Everywhere, ScreenSnapshot, testing::ValuesIn(VARIANTS),
                         [](const testing::TestParamInfo<Variant>& variant) {
                             return std::string(variant.param.name);
                         });

} // namespace
} // namespace app
