#pragma once

#include "platform/core/Geometry.h"
#include "platform/services/WebView.h"
#include "platform/services/local/StandIn.h"

namespace platform {

/// Makes web views that load nothing: each is a panel with the page's address as a link, named "webLink".
class LocalWebViews final : public StandIn {
public:
    explicit LocalWebViews(Host& host) : StandIn(host, "web-view") {}

    std::unique_ptr<WebView> create(const Rect& viewport);
};

} // namespace platform
