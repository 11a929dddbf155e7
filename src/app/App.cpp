/*
 * Boots the game in two stages and relays the host's notifications. The constructor checks the
 * build, creates the services, registers the classes, shows the splash and has the core initialise
 * in the default language. The rest waits for the core's EVENT_INITIALIZED: only then are the
 * device's language applied, the network monitor and the extensions started, and the game class
 * launched. Activation and deactivation pair the core's resume and pause with the app's own
 * events, and a confirmed quit runs through deactivation first.
 */
#include "app/App.h"

#include "app/Classes.h"
#include "app/Constants.h"
#include "app/extensions/ExtensionsManager.h"
#include "app/splash/BrowserSplashLoadingScreen.h"
#include "framework/BuildConfig.h"
#include "framework/construct/AppMetadata.h"
#include "framework/construct/log/Logger.h"
#include "framework/core/AssetManager.h"
#include "framework/core/AudioManager.h"
#include "framework/core/ClassRegistry.h"
#include "framework/core/Forgeline.h"
#include "framework/core/TextManager.h"
#include "framework/net/NetworkMonitor.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Host.h"
#include "platform/ui/SystemSheets.h"

namespace app {
namespace {

constexpr std::string_view DEFAULT_LANGUAGE = "en";
constexpr double AUDIO_FADE_SECONDS = 0.2;

} // namespace

/// What lives as long as the application. They hear of an activation in this order.
struct App::Services {
    Services(platform::Host& host, App& application, const framework::BuildConfig& build)
        : core(host, build), metadata(host, application, APP_METADATA_SHARED_OBJECT_NAME), logger(host),
          network(host, build.reachabilityUrl), extensions(host, core.build()) {
        logger.setUuid(metadata.uuid());
        extensions.init(application);
    }

    /// The game root goes first, since it uses all of these.
    ~Services() { core.stop(); }

    // Members are built in this order and destroyed in reverse. The core has to come first, since
    // the constructor of extensions is given core.build().
    framework::Forgeline core;
    framework::AppMetadata metadata;
    framework::Logger logger;
    framework::NetworkMonitor network;
    ExtensionsManager extensions;
};

App::App(platform::Host& host, const framework::BuildConfig& build) : host_(host) {
    build.check();
    services_ = std::make_unique<Services>(host, *this, build);
    // The names must be registered before the core starts, because the game itself is launched by
    // its class name.
    registerClasses(framework::ClassRegistry::instance());
    host.setFrameRate(frameRateFor(build.platform, host.device()));
    showSplashScreen();
    bootCore();
}

App::~App() {
    removeLoadingScreen();
    services_.reset();
    // The host outlives this object, so a font left with its sheets would stay set after the game
    // is gone.
    host_.sheets().setFont(nullptr);
}

void App::showSplashScreen() {
    if (framework::build().isBrowser()) {
        splash_ = std::make_shared<BrowserSplashLoadingScreen>(host_);
    } else {
        splash_ = host_.overlay().add<SplashLoadingScreen>(host_);
    }
}

void App::bootCore() {
    setContentScaleFactor();
    host_.setKeepAwake(true);
    subscriptions_.add(host_, platform::EVENT_ACTIVATE, [this] { activate(); });
    subscriptions_.add(host_, platform::EVENT_DEACTIVATE, [this] { deactivate(); });
    subscriptions_.add(host_, platform::EVENT_INVOKE, [this] { dispatch(EVENT_APP_INVOKED); });
    subscriptions_.add(host_.stage(), platform::EVENT_RESIZE, [this] { setContentScaleFactor(); });
    subscriptions_.add(host_.stage(), platform::EVENT_KEY_DOWN, [this](int keyCode) {
        if (keyCode == platform::KEY_BACK) {
            dispatch(EVENT_BACK_KEY_PRESSED);
        }
    });
    // The listener is added before init is called, so the event is caught however early it is
    // sent.
    subscriptions_.add(services_->core, framework::EVENT_INITIALIZED, [this] { onForgelineInitialized(); });
    services_->core.init(DEFAULT_LANGUAGE);
}

void App::onForgelineInitialized() {
    auto& texts = framework::TextManager::instance();
    // The device may report an unknown language or none. Then hasLanguage turns it down and the
    // default "en" from bootCore stays.
    if (const std::string language = languageOf(host_.device());
        language != texts.languageCode() && texts.hasLanguage(language)) {
        texts.setLanguage(language);
    }
    services_->network.start();
    services_->extensions.initializeExtensions();
    subscriptions_.add(services_->extensions, EVENT_QUIT_APPLICATION_CONFIRMED, [this] { quitApp(); });
    // Only the browser build hands its splash to the core; elsewhere the core gets null and the
    // splash stays in the host's overlay until removeLoadingScreen.
    services_->core.start(FORGELINE_GAME_NAME_CLASS, framework::build().isBrowser() ? splash_ : nullptr);
}

// Runs at boot and again on each resize, as the choice of graphics depends on the reported screen
// height. The library suffix is replaced together with the scale.
void App::setContentScaleFactor() {
    graphics_ = graphicsFor(framework::build().platform, host_.device());
    framework::AssetManager::instance().setContentScale(graphics_.contentScaleFactor);
}

void App::removeLoadingScreen() {
    // Dropping the pointer makes a second call do nothing, so the destructor can call this after
    // an earlier removal.
    if (splash_) {
        splash_->dispose();
        splash_.reset();
    }
}

void App::activate() {
    framework::AudioManager::instance().setAudioFadeTime(AUDIO_FADE_SECONDS);
    services_->core.resume();
    dispatch(EVENT_APP_ACTIVATED);
}

void App::deactivate() {
    framework::AudioManager::instance().setAudioFadeTime(0);
    services_->core.pause();
    dispatch(EVENT_APP_DEACTIVATED);
}

// This only opens the dialog. The quit itself follows when the extensions send
// EVENT_QUIT_APPLICATION_CONFIRMED, which is tied to quitApp once the core is initialised.
void App::onQuitApplicationRequested() {
    services_->extensions.showQuitConfirmationDialog();
}

void App::quitApp() {
    // Going to the background is what saves the game and the install record.
    deactivate();
    services_->extensions.finalizeExtensions();
    host_.exit();
}

} // namespace app
