/*
 * Shoots the splash while it loads, the main menu after it, and two later moments in a run without
 * prepared metadata.
 */
#include "app/App.h"
#include "app/splash/SplashLoadingScreen.h"
#include "tour/Tour.h"

namespace tools::tour {
namespace {

void shootSplash(Scene& scene) {
    // The splash has to be caught before the caller's boot() moves on.
    scene.waitUntil("the bar to move",
                    [] { return app::App::instance().splashLoadingScreen()->fraction() > 0.6; });
    scene.shoot("splash");
}

void shootMainMenu(Scene& scene) {
    shootSplash(scene);
    scene.boot();
    scene.run(8);
    scene.shoot("main-menu");
}

} // namespace

void tourTitle(Tour& tour) {
    const auto veteran = [](platform::HeadlessHost& host) {
        host.stores().texts["AppMetadata.json"] = R"({"uuid": "tour", "totalUpTime": 1e6})";
    };
    tour.playEverywhere({.prepare = veteran}, shootMainMenu);
    tour.play({.build = player::Build::BROWSER}, shootMainMenu, "-browser");
    tour.play({}, [](Scene& scene) {
        scene.boot();
        scene.run(2.3);
        scene.shoot("hand");
        // Time adds up: this shot comes 2.3 + 2.9 = 5.2 after boot.
        scene.run(2.9);
        scene.shoot("zombie");
    });
}

} // namespace tools::tour
