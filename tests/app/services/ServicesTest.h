#pragma once

#include "app/billing/BillingManager.h"
#include "platform/services/local/LocalServices.h"
#include "player/Lists.h"
#include "support/GameTest.h"

namespace app {

using platform::Conduct;

/// The whole game, with short ways to the stand-ins and to the screens that use them.
class ServicesTest : public GameTest {
protected:
    // The buttons of a sheet that asks.
    static constexpr int NO = 0;
    static constexpr int YES = 1;
    // The tabs of the more window.
    static constexpr int FREE_COINS_TAB = 2;
    static constexpr int SOCIAL_TAB = 3;
    // The rows of its social tab.
    static constexpr int LIKE = 0;
    static constexpr int POST = 1;
    static constexpr int TWEET = 2;

    platform::LocalServices& standIns() { return player->host().standIns(); }
    platform::HeadlessHost::Journal& journal() { return player->host().journal(); }
    static int coins() { return BillingManager::instance().standardCurrencyCredits(); }

    void openMore(int tab) {
        player->tapInto("rightButtonC", GAME_STATE_MORE);
        selectTab(*player, tab);
    }

    /// The text of the sheet that is up once things have settled; empty for none.
    std::string sheetText() {
        player->run(0.2);
        const platform::Sheet* sheet = player->host().sheets().current();
        return sheet ? sheet->text : "";
    }

    void answer(int button) {
        player->answerSheet(button);
        player->run(0.2);
    }

    /// What the stand-ins have been asked to do since the last call.
    std::vector<std::string> serviceCalls() {
        std::vector<std::string> calls = std::exchange(journal().traces, {});
        std::erase_if(calls, [](const std::string& line) {
            return !line.starts_with('[') || !std::islower(static_cast<unsigned char>(line[1]));
        });
        return calls;
    }

    std::ptrdiff_t timesLogged(std::string_view event) {
        const std::vector<std::string> events = player->analytics();
        return std::count(events.begin(), events.end(), event);
    }
};

} // namespace app
