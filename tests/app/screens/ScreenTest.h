#pragma once

#include "app/billing/BillingManager.h"
#include "app/game/Game.h"
#include "app/store/StoreManager.h"
#include "platform/headless/RecordingMixer.h"
#include "player/Lists.h"
#include "support/GameTest.h"

#include <algorithm>

namespace app {

/// A player with coins to spend, and the ways into the selection and tabbed screens.
class ScreenTest : public GameTest {
protected:
    static constexpr int RICH = 50000;

    /// Owning the promotion pack keeps its offer from popping up over the shop.
    ScreenTest() {
        setup.save["billing"]["standardCurrencyCredits"] = RICH;
        giveProducts({PROMO_PRODUCT_ID});
    }

    void giveProducts(std::initializer_list<int> ids) {
        for (const int id : ids) {
            setup.save["store"]["products"].push_back({{"id", id}, {"owned", true}});
        }
    }

    /// Answers the purchase dialog, and waits for the screen beneath it.
    void answerPurchase(bool buy) {
        player->waitForState(GAME_STATE_PURCHASE_CONFIRMATION);
        const std::vector<std::string> stack = player->stack();
        player->tapInto(buy ? "button2" : "button1", stack[stack.size() - 2]);
    }

    /// The number of plays the mixer has heard so far; a mark for `purchaseSoundsSince`.
    std::size_t soundsSoFar() const { return player->host().mixer().plays().size(); }

    /// How many of the plays since the mark were the purchase sound. It plays that sound once more itself,
    /// after counting, to learn which clip it is. The mark must be recent: a full history drops its older
    /// half.
    int purchaseSoundsSince(std::size_t mark) {
        const auto& plays = player->host().mixer().plays();
        const std::size_t end = plays.size();
        StoreManager::instance().playItemPurchasedSound();
        const platform::RecordingMixer::ClipId sound = plays.back().clip;
        return static_cast<int>(std::count_if(plays.begin() + static_cast<std::ptrdiff_t>(mark),
                                              plays.begin() + static_cast<std::ptrdiff_t>(end),
                                              [&](const auto& play) { return play.clip == sound; }));
    }

    static int coins() { return BillingManager::instance().standardCurrencyCredits(); }
    static const framework::Product& product(int id) { return *StoreManager::instance().products().find(id); }

    static bool shows(const platform::Container& item, std::string_view part) {
        return item.childByName(part)->visible();
    }
};

} // namespace app
