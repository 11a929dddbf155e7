/*
 * Opens a web page in a platform web view over most of the screen, with one ordinary button
 * beneath it. init makes the button, show creates and loads the view, and dispose releases the
 * view before the base class cleans up.
 */
#include "app/screens/MoreGamesWindow.h"

#include "app/display/Layout.h"
#include "app/screens/DialogParts.h"
#include "framework/BuildConfig.h"
#include "framework/core/Forgeline.h"
#include "platform/core/Random.h"
#include "platform/data/Format.h"
#include "platform/runtime/Host.h"
#include "platform/services/Services.h"

namespace app {
namespace {

constexpr double CLOSE_BUTTON_WIDTH = 200;
constexpr double CLOSE_BUTTON_LIFT = 60;
/// In shares of the screen.
constexpr platform::Rect VIEWPORT{0.05, 0.05, 0.9, 0.8};
constexpr std::size_t CACHE_BUSTER_LIMIT = 100000;

} // namespace

void MoreGamesWindow::init(platform::Record) {
    ButtonStyle green = DIALOG_BUTTON;
    green.name = "store_action_button_2";
    button_ = makeActionButton("button1", green, CLOSE_BUTTON_WIDTH);
    addChild(button_);
}

void MoreGamesWindow::adjustContent() {
    button_->setScale(fitFactor());
    button_->setPosition(stageSize().width / 2, stageSize().height - CLOSE_BUTTON_LIFT * fitFactor());
}

void MoreGamesWindow::show(double delay) {
    ManagedWindow::show(delay);
    platform::Host& host = framework::Forgeline::instance().host();
    const platform::Size screen = host.device().screen;
    // The matrix turns the shares into screen units: a screen of 1000 by 2000 gives a view at 50,
    // 100 that measures 900 by 1600.
    webView_ = host.services().createWebView(
        platform::Matrix{.a = screen.width, .d = screen.height}.apply(VIEWPORT));
    // Without a web view the window stays open with its button alone.
    if (!webView_) {
        return;
    }
    listen(*webView_, platform::EVENT_LOCATION_CHANGING, [&host](platform::Navigation& navigation) {
        navigation.cancelled = true;
        host.openUrl(navigation.url);
    });
    const framework::BuildConfig& build = framework::build();
    // The random number makes the address vary between openings, so that a cached copy of the page
    // is less likely to be shown.
    webView_->load(
        platform::format(build.moreGamesUrl, build.moreGamesAppId, host.random().index(CACHE_BUSTER_LIMIT)));
}

void MoreGamesWindow::dispose() {
    webView_.reset();
    ManagedWindow::dispose();
}

} // namespace app
