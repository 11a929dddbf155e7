#pragma once

#include "framework/GameConstants.h"
#include "framework/construct/Extensions.h"
#include "platform/core/Singleton.h"

namespace app {

/// The game's hub of outside services.
class ExtensionsManager final : public platform::Singleton<ExtensionsManager>, public framework::Extensions {
public:
    using Extensions::Extensions;

    /// Follows the application into the background and back.
    void init(platform::EventDispatcher& application) {
        subscriptions_.add(application, framework::EVENT_APP_ACTIVATED, [this] { onAppActivated(); });
        subscriptions_.add(application, framework::EVENT_APP_DEACTIVATED, [this] { onAppDeactivated(); });
    }

private:
    platform::Subscriptions subscriptions_;
};

} // namespace app
