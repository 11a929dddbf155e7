#pragma once

#include "platform/core/Event.h"

#include <optional>

namespace app {

class Game;
struct Managers;

/// Takes the game from nothing to the main menu: checks the data, loads the libraries, and then sets up the
/// managers in steps, one a frame, so that the splash screen's bar keeps moving.
class StartUp {
public:
    StartUp(Game& game, Managers& managers);

    /// Once a frame, until the game is initialised.
    void update();

private:
    /// A step of the start-up's own.
    using Work = void (StartUp::*)();

    int loadLibraries(const std::vector<std::string>& names, void (StartUp::*then)());
    void onConfigurationLibraryLoaded();
    void initPreloader();
    void onLibrariesLoaded();
    void planSteps();

    // The start-up's own steps, which `planSteps` puts in order.
    void initRating();
    void registerFonts();
    void initSelectionData();
    void initPromotionsAndAds();
    void restAfterTheRun();
    void initHudAndPowerUps();
    void initShop();
    void initSocialSettingsAndProgress();
    void readSave();
    void connectManagersAndEndLoading();
    void finish();

    Game& game_;
    Managers& managers_;
    std::optional<int> libraryQueue_;
    std::vector<std::function<void()>> steps_;
    std::size_t nextStep_ = 0;
    platform::Subscription loading_;
};

} // namespace app
