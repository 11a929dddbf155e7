/*
 * Checks when the special promotion is offered, what accepting or declining it leads to, and which
 * events are logged on the way. Most tests use offeredOver to open a window over a fresh main menu
 * and see whether the promotion took its place. Both the number of windows opened since booting
 * and the time passed decide the outcome, so the order of these calls matters. Stepping the host
 * by five minutes stands for the wait between offers.
 */
#include "app/services/ServicesTest.h"
#include "app/store/StoreManager.h"
#include "framework/GameBase.h"
#include "framework/states/StateManager.h"
#include "player/Bot.h"

namespace app {
namespace {

using framework::GameBase;

class PromotionsTest : public ServicesTest {
protected:
    static constexpr double FIVE_MINUTES = 300;

    /// Enters the state over the main menu, and stays.
    bool offeredOver(std::string_view state) {
        // Going back to the main menu first clears whatever an earlier call left open, including
        // an offer. The reason is passed for every state, though it describes the end of a level.
        GameBase::states().setState(GAME_STATE_MAIN_MENU);
        player->waitForState(GAME_STATE_MAIN_MENU);
        GameBase::states().pushState(state, {{"reason", LEVEL_END_REASON_DIED}});
        player->run(1);
        return player->state() == GAME_STATE_SPECIAL_PROMOTION;
    }

    std::vector<std::string> promotionEvents() {
        std::vector<std::string> events = player->analytics();
        std::erase_if(events,
                      [](const std::string& event) { return event.find("PROMO") == std::string::npos; });
        return events;
    }
};

TEST_F(PromotionsTest, TheSecondShowingOfAKindOffersAndAfterThatOnlyTimeDoes) {
    boot();
    EXPECT_FALSE(offeredOver(GAME_STATE_MORE));
    EXPECT_FALSE(offeredOver(GAME_STATE_LEVEL_END));
    // The more window and the shop count as one kind: this is the shop's first showing but the
    // second of the two, so it offers. The level end counts by itself and offers on its own second
    // showing below.
    EXPECT_TRUE(offeredOver(GAME_STATE_SHOP));
    player->tapInto("button1", GAME_STATE_SHOP);
    EXPECT_EQ(sheetText(), "");
    EXPECT_TRUE(offeredOver(GAME_STATE_LEVEL_END));

    // 290 seconds, even with the second that offeredOver runs, stay short of 300. Ten more pass
    // it, and the offer made then starts the wait again, so the level end gets none.
    player->host().step(FIVE_MINUTES - 10);
    EXPECT_FALSE(offeredOver(GAME_STATE_SHOP));
    player->host().step(10);
    EXPECT_TRUE(offeredOver(GAME_STATE_MORE));
    EXPECT_FALSE(offeredOver(GAME_STATE_LEVEL_END));
}

TEST_F(PromotionsTest, AcceptingBuysThePackLogsWhereAndEndsTheOffers) {
    const std::pair<std::string_view, std::vector<std::string_view>> places[] = {
        {GAME_STATE_SHOP,
         {FLURRY_EVENT_PROMO_PACK_SHOWN_SHOP, FLURRY_EVENT_PROMO_PACK_PURCHASE_SELECTED_SHOP}},
        {GAME_STATE_LEVEL_END,
         {FLURRY_EVENT_PROMO_PACK_SHOWN_LEVEL_END, FLURRY_EVENT_PROMO_PACK_PURCHASE_SELECTED_LEVEL_END}},
        {GAME_STATE_MORE, {}},
    };
    for (const auto& [state, events] : places) {
        // After the full wait the very first showing offers, so no earlier window is needed and
        // each place starts with a clean log.
        boot().host().step(FIVE_MINUTES);
        ASSERT_TRUE(offeredOver(state));
        player->tap("button2");
        answer(YES);
        player->run(1);
        EXPECT_TRUE(StoreManager::instance().products().find(PROMO_PRODUCT_ID)->owned);
        EXPECT_EQ(player->storedSave()["promotions"]["adsRemoved"], true);
        EXPECT_FALSE(offeredOver(state));
        // The list must match exactly and in order. It is read after the window was opened once
        // more, so a second shown event would fail here too. The more window logs no promotion
        // event.
        EXPECT_THAT(promotionEvents(), testing::ElementsAreArray(events));
    }
}

TEST_F(PromotionsTest, AnOfferInTheShopOverTheResultsIsLoggedAsTheResults) {
    boot();
    EXPECT_FALSE(offeredOver(GAME_STATE_SHOP));
    EXPECT_FALSE(offeredOver(GAME_STATE_LEVEL_END));
    // Pushed without going through the main menu, so the results stay underneath. It is the shop's
    // second showing and therefore offers.
    GameBase::states().pushState(GAME_STATE_SHOP);
    player->waitForState(GAME_STATE_SPECIAL_PROMOTION);
    player->tap("button2");
    answer(YES);
    EXPECT_THAT(promotionEvents(), testing::ElementsAre(FLURRY_EVENT_PROMO_PACK_SHOWN_LEVEL_END,
                                                        FLURRY_EVENT_PROMO_PACK_PURCHASE_SELECTED_LEVEL_END));
}

TEST_F(PromotionsTest, AnOfferThatComesToNothingLeavesThePlayerWhereItFoundThem) {
    setup.save = tools::player::veteranSave();
    boot().tapInto("bottom/rightButton", GAME_STATE_SHOP);
    player->tapInto("tab0", GAME_STATE_MAIN_MENU);
    player->tapInto("bottom/rightButton", GAME_STATE_SPECIAL_PROMOTION);
    // Accepting returns to the shop first, and only then is the purchase declined on its sheet.
    // That is the first of the two failures counted at the end.
    player->tapInto("button2", GAME_STATE_SHOP);
    answer(NO);
    player->waitForState(GAME_STATE_PURCHASE_FAILED);
    player->tapInto("button1", GAME_STATE_SHOP);

    player->host().step(FIVE_MINUTES);
    // The store now fails by itself, so accepting the next offer needs no answer to a sheet. The
    // idle bot lets a run end in order to bring that offer up.
    standIns().testStore().setConduct(Conduct::FAIL);
    tools::player::Bot bot(*player, {.style = tools::player::BotSettings::Style::IDLE});
    bot.startRun(0);
    bot.playUntil(
        "the offer", [&] { return player->state() == GAME_STATE_SPECIAL_PROMOTION; }, FIVE_MINUTES);
    player->tapInto("button2", GAME_STATE_LEVEL_END);
    player->tapInto("bottom/leftButton", GAME_STATE_MAIN_MENU);

    EXPECT_FALSE(StoreManager::instance().products().find(PROMO_PRODUCT_ID)->owned);
    EXPECT_EQ(timesLogged(FLURRY_EVENT_IAP_FAILED), 2);
}

TEST_F(PromotionsTest, AnInterstitialThatFailsToLoadIsLoggedWithTheStateOfTheNetwork) {
    for (const bool reachable : {true, false}) {
        // Both settings must be made before the game starts, because booting alone already logs
        // the two failures. The loop variable is captured by value.
        setup.prepare = [reachable](platform::HeadlessHost& host) {
            host.setProbeAnswer(reachable);
            host.standIns().interstitials().setConduct(Conduct::FAIL);
        };
        boot();
        EXPECT_EQ(timesLogged(reachable ? "CB_INT_FAILED_NET" : "CB_INT_FAILED_NO_NET"), 2);
    }
}

} // namespace
} // namespace app
