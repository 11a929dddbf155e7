/*
 * Pushes the game's own state for other games, or, in a browser build, opens the configured
 * address through the host.
 */
#include "app/screens/actions/ActionMoreGames.h"

#include "framework/BuildConfig.h"
#include "framework/GameBase.h"
#include "framework/core/Forgeline.h"
#include "framework/states/StateManager.h"
#include "platform/runtime/Host.h"

namespace app {

void ActionMoreGames::doAction() {
    if (!framework::build().isBrowser()) {
        framework::GameBase::states().pushState(framework::GAME_STATE_MORE_GAMES);
        return;
    }
    platform::Host& host = framework::Forgeline::instance().host();
    const std::string& url = framework::build().moreGamesBrowserUrl;
    // openUrl() is the fallback for when callPage() reports failure; an address that fails the
    // test opens nothing.
    if (platform::isWebAddress(url) && !host.callPage("window.open", {url, "_blank", ""})) {
        host.openUrl(url);
    }
}

} // namespace app
