#pragma once

#include "app/billing/BillingManager.h"
#include "app/game/Game.h"
#include "app/store/StoreManager.h"
#include "player/Lists.h"
#include "support/GameTest.h"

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

    static int coins() { return BillingManager::instance().standardCurrencyCredits(); }
    static const framework::Product& product(int id) { return *StoreManager::instance().products().find(id); }

    static bool shows(const platform::Container& item, std::string_view part) {
        return item.childByName(part)->visible();
    }
};

} // namespace app
