/*
 * Visits four screens from the main menu and shoots their enabled tabs, returning through tab0
 * before opening the next. One walk serves all the runs, which share a save and differ in build or
 * screen size.
 */
#include "platform/display/Stage.h"
#include "platform/ui/Button.h"
#include "player/Lists.h"
#include "tour/Tour.h"

namespace tools::tour {

namespace {

constexpr int TAB_COUNT = 5;
constexpr int FIRST_UPGRADE_ID = 10;

struct Screen {
    std::string_view name;
    std::string_view button;
    std::string_view state;
};

constexpr Screen SCREENS[] = {
    {"shop", "bottom/rightButton", app::GAME_STATE_SHOP},
    {"more", "rightButtonC", app::GAME_STATE_MORE},
    {"scores", "bottom/leftButton", app::GAME_STATE_SCORES},
    {"settings", "leftButtonB", app::GAME_STATE_SETTINGS},
};

// The visit can't stop early, so the first scroller found is kept; null if none is showing.
platform::Scroller* showingScroller(const Scene& scene) {
    platform::Scroller* found = nullptr;
    scene.forEachShowing([&](platform::DisplayObject& object) {
        found = found ? found : dynamic_cast<platform::Scroller*>(&object);
    });
    return found;
}

/// The top of the tab, and with `everyPage` all that it scrolls to.
void shootTab(Scene& scene, const std::string& name, bool everyPage) {
    scene.shoot(name);
    platform::Scroller* panel = everyPage ? showingScroller(scene) : nullptr;
    for (char page = 'b'; panel && panel->scrollPosition() < panel->maxScrollPosition(); ++page) {
        // Steps of 95% let neighbouring shots overlap. With height 400 and maximum 700, the
        // targets are 380 (suffix b) and 760 (suffix c), which ends the loop.
        panel->setScrollPosition(panel->scrollPosition() + panel->height() * 0.95);
        scene.shoot(name + page);
    }
}

void showTabs(Scene& scene) {
    scene.boot();
    const bool everyPage = scene.host().stage().size().width == app::BASE_RESOLUTION_WIDTH;
    for (const Screen& screen : SCREENS) {
        // A screen whose button isn't there is skipped.
        if (!scene.find(screen.button)) {
            continue;
        }
        scene.tap(screen.button);
        // A promotion can come up in place of the screen; it must be dismissed or the wait below
        // would not see the expected state.
        if (scene.state() == app::GAME_STATE_SPECIAL_PROMOTION) {
            scene.tap("button1");
        }
        scene.waitForState(screen.state);
        for (int tab = 1; tab < TAB_COUNT; ++tab) {
            if (scene.get<platform::Button>("tab" + std::to_string(tab)).isEnabled()) {
                selectTab(scene, tab);
                shootTab(scene, std::string(screen.name) + '-' + std::to_string(tab), everyPage);
            }
        }
        scene.tapInto("tab0", app::GAME_STATE_MAIN_MENU);
    }
}

} // namespace

void tourTabs(Tour& tour) {
    player::Setup setup;
    setup.save = {{"billing", {{"standardCurrencyCredits", 12500}}}};
    setup.save["store"]["products"].push_back({{"id", FIRST_UPGRADE_ID}, {"owned", true}});
    tour.playEverywhere(setup, showTabs);

    // Copied before the tall screen size is set below, so the browser run keeps the default one.
    player::Setup browser = setup;
    browser.build = player::Build::BROWSER;
    tour.play(browser, showTabs, "-browser");

    setup.device.screen = {720, 1560};
    tour.play(setup, showTabs, "-tall");
}

} // namespace tools::tour
