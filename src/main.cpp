/*
 * Runs the game on the desktop. The host and the application live on the stack of main while the
 * host runs, and its result becomes the exit code; a standard exception is printed and gives a
 * failing one.
 */
#include "app/App.h"
#include "app/BuildSettings.h"
#include "platform/desktop/DesktopHost.h"
#include "platform/desktop/GameCore.h"
#include "platform/desktop/LargePages.h"

#include <cstdlib>
#include <iostream>

int main(int /*argc*/, char** argv) {
    platform::restartWithLargePages(argv);
    try {
        const framework::BuildConfig build = app::shippedBuildConfig();
        platform::GameCore core;
        platform::DesktopHost host({.title = "Graveshaft",
                                    .dataFolder = "graveshaft",
                                    .os = app::typicalOsFor(build.platform),
                                    .traces = GRAVESHAFT_TRACES});
        core.take();
        // Built after the host that it refers to, and so destroyed before it.
        app::App application(host, build);
        return host.run();
    } catch (const std::exception& error) {
        std::cerr << "graveshaft: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
