#pragma once

namespace framework {
class ExtButton;
}

namespace app {

/// The browser build has no level selection: this makes `button` lead straight into the first endless level.
void setupBrowserPlayButton(framework::ExtButton& button);

} // namespace app
