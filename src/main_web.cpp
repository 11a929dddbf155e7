/*
 * Starts the game in the browser, giving the host a factory that builds the application.
 */
#include "app/App.h"
#include "app/BuildSettings.h"
#include "platform/web/WebHost.h"

int main() {
    platform::WebHost::launch(
        {.title = "Graveshaft", .storePrefix = "graveshaft/"},
        [](platform::Host& host) { return std::make_shared<app::App>(host, app::shippedBuildConfig()); });
}
