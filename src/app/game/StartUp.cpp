#include "app/game/StartUp.h"

#include "app/App.h"
#include "app/game/DataCheck.h"
#include "app/game/Game.h"
#include "app/game/Managers.h"
#include "app/splash/SplashLoadingScreen.h"
#include "framework/BuildConfig.h"
#include "framework/construct/Extensions.h"
#include "framework/core/AssetManager.h"
#include "framework/core/Fonts.h"
#include "framework/core/Forgeline.h"
#include "platform/data/DataError.h"
#include "platform/data/Format.h"
#include "platform/runtime/Host.h"
#include "platform/ui/SystemSheets.h"

#include <nlohmann/json.hpp>

namespace app {
namespace {

using framework::AssetManager;
using framework::dataFile;

// The halves of the splash screen's bar.
constexpr int STAGE_LIBRARIES = 0;
constexpr int STAGE_STEPS = 1;

/// The browser's bar shows only the libraries.
bool splashHasStages() {
    return !framework::build().isBrowser();
}

SplashLoadingScreen& splashScreen() {
    return *App::instance().splashLoadingScreen();
}

void registerFont(std::string_view name, const std::string& definition) {
    framework::Fonts::instance().registerFont(
        name, std::make_shared<platform::BitmapFont>(framework::texture(ATLAS_1, definition + "_0"),
                                                     AssetManager::instance().getXmlByName(definition)));
}

} // namespace

StartUp::StartUp(Game& game, Managers& managers) : game_(game), managers_(managers) {
    loadLibraries({std::string(LIBRARY_DATA)}, &StartUp::onConfigurationLibraryLoaded);
}

void StartUp::update() {
    if (libraryQueue_) {
        splashScreen().update(AssetManager::instance().getLibraryQueueProgress(*libraryQueue_));
    } else if (nextStep_ < steps_.size()) {
        steps_[nextStep_++]();
        if (nextStep_ < steps_.size() && splashHasStages()) {
            splashScreen().update(static_cast<double>(nextStep_) / steps_.size());
        }
    }
}

int StartUp::loadLibraries(const std::vector<std::string>& names, void (StartUp::*then)()) {
    AssetManager& assets = AssetManager::instance();
    loading_ = assets.on(framework::EVENT_LIBRARIES_LOADED, [this, then] {
        loading_.cancel();
        (this->*then)();
    });
    const int queue = assets.queueExternalLibraries(names);
    assets.loadLibraryQueue(queue);
    return queue;
}

void StartUp::onConfigurationLibraryLoaded() {
    try {
        checkDigest(AssetManager::instance(), framework::build().cKey);
    } catch (const platform::DataError& error) {
        game_.quitOverFailedCheck(
            FLURRY_EVENT_CONFIGURATION_CHECKSUM_ERROR,
            platform::format("assets/libraries/%s.zip is damaged: %s", LIBRARY_DATA, error.what()));
        return;
    }
    initPreloader();
}

void StartUp::initPreloader() {
    managers_.states.init(dataFile("dat05"));
    // It has no window, so it has entered when this returns.
    managers_.states.setState(GAME_STATE_SPLASH_PRELOADER);
    if (splashHasStages()) {
        splashScreen().setStages({0.5, 0.5});
        splashScreen().setCurrentStage(STAGE_LIBRARIES);
    }
    libraryQueue_ = loadLibraries({std::string(LIBRARY_GRAPHICS) + App::instance().libSuffix(),
                                   std::string(LIBRARY_SCML), std::string(LIBRARY_AUDIO)},
                                  &StartUp::onLibrariesLoaded);
}

void StartUp::onLibrariesLoaded() {
    libraryQueue_.reset();
    game_.listenToApp();
    splashScreen().setCurrentStage(STAGE_STEPS);
    planSteps();
}

void StartUp::planSteps() {
    // Stands for the run's own steps, in the order and number that it gives them.
    constexpr Work THE_RUNS_STEPS = nullptr;
    // The whole start-up, in order, a step a frame. A step may use what any earlier one has set up.
    constexpr Work ORDER[] = {
        &StartUp::initRating,
        &StartUp::registerFonts,
        &StartUp::initSelectionData,
        &StartUp::initPromotionsAndAds,
        THE_RUNS_STEPS,
        &StartUp::restAfterTheRun,
        &StartUp::initHudAndPowerUps,
        &StartUp::initShop,
        &StartUp::initSocialSettingsAndProgress,
        &StartUp::readSave,
        &StartUp::connectManagersAndEndLoading,
        &StartUp::finish,
    };
    for (const Work work : ORDER) {
        if (work == THE_RUNS_STEPS) {
            for (auto& runStep : managers_.gameplay.initializationSteps()) {
                steps_.push_back(std::move(runStep));
            }
        } else {
            steps_.emplace_back([this, work] { (this->*work)(); });
        }
    }
}

void StartUp::initRating() {
    managers_.rate.init(App::instance());
}

void StartUp::registerFonts() {
    registerFont(FONT_2_SMALL, "droidsans_small");
    registerFont(FONT_1_LARGE, "cursecasual_large");
    framework::Forgeline::instance().host().sheets().setFont(framework::Fonts::instance().font(FONT_2_SMALL));
}

void StartUp::initSelectionData() {
    managers_.thumbnails.initData(dataFile("dat16"), dataFile("dat17"));
}

void StartUp::initPromotionsAndAds() {
    managers_.promotions.init();
    managers_.ads.init();
    game_.listenForSaves(managers_.ads);
}

/// Has no work: the run's heavy steps each hold up a frame, and this one lets the next be drawn in full.
void StartUp::restAfterTheRun() {}

void StartUp::initHudAndPowerUps() {
    managers_.feedback.init(game_.time());
    managers_.hud.init(dataFile("dat06"));
    managers_.powerUps.init(dataFile("dat08"));
}

void StartUp::initShop() {
    managers_.billing.init(dataFile("dat01"));
    managers_.store.init(dataFile("dat12"));
    game_.listenForSaves(managers_.store);
    game_.listenForActions(managers_.store);
    game_.listenForReverts(managers_.store);
    managers_.levels.resolveLevelProducts();
}

/// The progress is the tutorial's and the statistics'. The tabbed screens, which show it beside the social
/// posts and the settings, come last.
void StartUp::initSocialSettingsAndProgress() {
    managers_.social.init(dataFile("dat10"));
    game_.listenForActions(managers_.social);

    managers_.settings.init(dataFile("dat04"));

    managers_.tutorial.init();
    game_.listenForSaves(managers_.tutorial);

    managers_.stats.init(dataFile("dat11"));
    game_.listenForSaves(managers_.stats);
    game_.listenForActions(managers_.stats);
    game_.listenForReverts(managers_.stats);

    managers_.tabbedWindows.init(dataFile("dat09"));
}

void StartUp::readSave() {
    game_.readSave();
}

/// Joins the game root, the run and the HUD in the pause tree and starts the reactions to states. Then it
/// ends the loading: the analytics hear that the game has started, and the data library goes, since no later
/// step reads it.
void StartUp::connectManagersAndEndLoading() {
    managers_.pauseTree.addObject(game_);
    managers_.pauseTree.addObject(managers_.gameplay, &game_);
    managers_.pauseTree.addObject(managers_.hud, &game_);
    managers_.pauseTree.pause(managers_.gameplay);
    managers_.pauseTree.pause(managers_.hud);
    managers_.reactions.init();

    Game::extensions().flurryLogEvent(FLURRY_EVENT_GAME_INIT);
    AssetManager::instance().unloadLibraries(LIBRARY_DATA);
}

/// The game counts as initialised before the main menu opens and the billing starts, so that what they set
/// off is saved.
void StartUp::finish() {
    game_.openForPlay();
    managers_.backdrop->init();
    managers_.states.setState(GAME_STATE_MAIN_MENU, {{"afterStartUp", true}});
    managers_.billing.start();
}

} // namespace app
