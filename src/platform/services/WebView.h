#pragma once

#include "platform/core/Event.h"

#include <string>

namespace platform {

struct Navigation {
    std::string url;
    /// A listener sets it to keep the view on its page.
    bool cancelled = false;
};

/// The page wants to go to another address.
inline constexpr Event<Navigation&> EVENT_LOCATION_CHANGING{"locationChanging"};

/// A web page above the game. It is on screen until it is destroyed.
class WebView : public EventDispatcher {
public:
    virtual void load(const std::string& url) = 0;
};

} // namespace platform
