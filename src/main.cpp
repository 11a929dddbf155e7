#include "app/App.h"
#include "app/BuildSettings.h"
#include "platform/desktop/DesktopHost.h"

#include <cstdlib>
#include <iostream>

int main() {
    try {
        platform::DesktopHost host(
            {.title = "Graveshaft", .dataFolder = "graveshaft", .os = "Linux", .traces = GRAVESHAFT_TRACES});
        app::App application(host, app::shippedBuildConfig());
        return host.run();
    } catch (const std::exception& error) {
        std::cerr << "graveshaft: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
