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
    /// Each runs in a frame of its own. The run's own seven steps are steps 4 to 10.
    static constexpr std::size_t STEP_COUNT = 18;

    StartUp(Game& game, Managers& managers);

    /// Once a frame, until the game is initialised.
    void update();

private:
    int loadLibraries(const std::vector<std::string>& names, void (StartUp::*then)());
    void onConfigurationLibraryLoaded();
    void initPreloader();
    void onLibrariesLoaded();
    void planSteps();

    void initRating();
    void registerFonts();
    void initSelectionData();
    void initPromotions();
    void restAfterTheRun();
    void initHud();
    void initShop();
    void initProgress();
    void buildPauseTree();
    void finish();

    Game& game_;
    Managers& managers_;
    std::optional<int> libraryQueue_;
    std::vector<std::function<void()>> steps_;
    std::size_t nextStep_ = 0;
    platform::Subscription loading_;
};

} // namespace app
