#pragma once

#include "framework/GameConstants.h"
#include "framework/construct/rate/Rate.h"
#include "platform/core/Singleton.h"

namespace app {

/// The game's rating prompt, for which every activation of the application is a launch.
class RateManager final : public platform::Singleton<RateManager>, public framework::Rate {
public:
    void init(platform::EventDispatcher& application) {
        Rate::init();
        activations_ = application.on(framework::EVENT_APP_ACTIVATED, [this] { onLaunch(); });
    }

private:
    platform::Subscription activations_;
};

} // namespace app
