#pragma once

#include "app/splash/SplashLoadingScreen.h"

namespace app {

/// The browser build's splash screen, which the core shows on the game's own stage. A page scales it down a
/// long way, so its images are softened first.
class BrowserSplashLoadingScreen final : public SplashLoadingScreen {
public:
    explicit BrowserSplashLoadingScreen(platform::Host& host);
};

} // namespace app
