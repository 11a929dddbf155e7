#pragma once

#include "app/DeviceProfile.h"
#include "platform/core/Event.h"
#include "platform/core/Singleton.h"

namespace platform {
class Host;
}

namespace framework {
struct BuildConfig;
}

namespace app {

class SplashLoadingScreen;

inline constexpr platform::Event<> EVENT_APP_INVOKED{"EVENT_APP_INVOKED"};
inline constexpr platform::Event<> EVENT_BACK_KEY_PRESSED{"EVENT_BACK_KEY_PRESSED"};

/// The whole game as one object. It adapts to the device, boots the framework behind the splash screen, and
/// from then on relays the host's notifications: the two events above, EVENT_APP_ACTIVATED and
/// EVENT_APP_DEACTIVATED.
class App final : public platform::EventDispatcher, public platform::Singleton<App> {
public:
    /// The game runs as the host is stepped. The host must outlive it.
    App(platform::Host& host, const framework::BuildConfig& build);
    ~App() override;

    const std::string& libSuffix() const { return graphics_.libSuffix; }
    double contentScaleFactor() const { return graphics_.contentScaleFactor; }

    /// Null once it has been removed.
    SplashLoadingScreen* splashLoadingScreen() const { return splash_.get(); }
    void removeLoadingScreen();

    /// Asks the player whether to quit, where the platform has a dialog for that.
    void onQuitApplicationRequested();

private:
    struct Services;

    void showSplashScreen();
    void bootCore();
    void onForgelineInitialized();
    void setContentScaleFactor();
    void activate();
    void deactivate();
    void quitApp();

    platform::Host& host_;
    GraphicsProfile graphics_;
    std::unique_ptr<Services> services_;
    std::shared_ptr<SplashLoadingScreen> splash_;
    platform::Subscriptions subscriptions_;
};

} // namespace app
