#pragma once

#include "framework/states/ManagedWindow.h"
#include "platform/services/WebView.h"

namespace app {

/// The maker's page of other games, in a web view above one button. Its links open in the system browser.
class MoreGamesWindow final : public framework::ManagedWindow {
public:
    void init(platform::Record data) override;
    void adjustContent() override;
    void show(double delay) override;
    void dispose() override;

private:
    platform::DisplayObjectPtr button_;
    std::unique_ptr<platform::WebView> webView_;
};

} // namespace app
