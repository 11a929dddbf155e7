/*
 * Buys products with coins, gems and real money in the running game and checks balance, ownership,
 * saved data, dialogs, sounds and analytics. A purchase starts from a shop row or directly from
 * the store object; real money is then answered on the store's sheet, other prices in the game's
 * own confirmation dialog. The helpers run the game for a short while after an answer, because the
 * result arrives later. Restarts, resets, refunds and restores follow, and the last group repeats
 * the main cases for three stores with different manners.
 */
#include "app/economy/EconomyTest.h"
#include "app/game/Game.h"
#include "framework/construct/products/CurrencyActions.h"
#include "framework/states/StateManager.h"
#include "platform/headless/RecordingMixer.h"
#include "platform/services/local/LocalServices.h"
#include "player/Lists.h"

namespace app {
namespace {

using framework::Product;
using nlohmann::json;
using platform::Conduct;
using testing::Contains;
using testing::HasSubstr;
using tools::player::selectTab;
using tools::player::tapRow;

class PurchaseTest : public EconomyTest {
protected:
    // Tabs of the shop and of the settings.
    static constexpr int POWER_UPS_TAB = 1;
    static constexpr int UPGRADES_TAB = 2;
    static constexpr int BOOSTS_TAB = 3;
    static constexpr int COINS_TAB = 4;
    static constexpr int SAVED_GAME_TAB = 2;
    // Products of the shop's catalogue.
    static constexpr int BIGGEST_PACK = SMALLEST_PACK + 3;
    static constexpr int BROWSER_COINS_ROW = 44;
    // Buttons of the store's sheet.
    static constexpr int CANCEL = 0;
    static constexpr int BUY = 1;
    /// Long enough for every answer of the store, and for the dialog that it leads to.
    static constexpr double STORE_SECONDS = 0.6;

    // The balance goes into the save before the boot, so the game loads it like any player's.
    // Other values that a test has put into the setup stay in force. The run afterwards lets the
    // store finish what it reports at the start.
    void bootWith(int balance) {
        setup.save["billing"]["standardCurrencyCredits"] = balance;
        boot().run(STORE_SECONDS);
    }

    void openShop(int tab) {
        player->tapInto("bottom/rightButton", GAME_STATE_SHOP);
        selectTab(*player, tab);
    }

    // Returns only when the dialog has gone, so the next step cannot hit the same dialog twice.
    // Whatever state follows is left to the caller to check.
    void answer(std::string_view dialog, bool yes) {
        player->waitForState(dialog);
        player->tap(yes ? "button2" : "button1");
        player->waitUntil("the dialog to close", [&] { return player->state() != dialog; });
    }

    void answerStore(int button) {
        player->answerSheet(button);
        player->run(STORE_SECONDS);
    }

    /// Without its row. Real money only from the main menu, where no dialog follows.
    void buy(const Product& item) {
        // With coins or gems, a price above the balance leads to another dialog than the one
        // awaited below, so the caller has to provide the funds first.
        store().purchase(item.id);
        if (item.currencyType == REAL_MONEY_CURRENCY) {
            answerStore(BUY);
        } else {
            answer(GAME_STATE_PURCHASE_CONFIRMATION, true);
        }
    }

    /// From the shop, and back to it.
    void buyByItsRow(const Product& item) {
        const std::map<std::string, int> tabs{{"POWER_UPS", POWER_UPS_TAB},
                                              {"UPGRADES", UPGRADES_TAB},
                                              {"BOOSTS", BOOSTS_TAB},
                                              {"COINS", COINS_TAB}};
        // A category without a tab makes at() throw, so a product that no tab shows fails the test
        // here.
        selectTab(*player, tabs.at(item.view->contentCategory));
        tapRow(*player, item.id);
        if (item.currencyType == REAL_MONEY_CURRENCY) {
            answerStore(BUY);
            // A real-money purchase ends in a success dialog over the shop, which has to be closed
            // before the next row can be tapped.
            player->tapInto("button1", GAME_STATE_SHOP);
        } else {
            answer(GAME_STATE_PURCHASE_CONFIRMATION, true);
        }
    }

    void resetGame() {
        // The confirmation is pushed directly, so a reset works from any screen that a test has
        // reached. It ends in the main menu.
        Game::states().pushState(GAME_STATE_RESET_GAME_CONFIRMATION);
        answer(GAME_STATE_RESET_GAME_CONFIRMATION, true);
        player->waitForState(GAME_STATE_MAIN_MENU);
    }

    void restoreFromSettings() {
        // Starts from the main menu and ends with the restore window, or what has replaced it,
        // still open.
        player->tapInto("leftButtonB", GAME_STATE_SETTINGS);
        selectTab(*player, SAVED_GAME_TAB);
        player->tapInto("restoreButton", GAME_STATE_RESTORE_INAPP_PURCHASES);
        player->run(STORE_SECONDS);
    }

    /// The saved sections in which products take effect.
    json savedEffects() {
        // Changes made directly by a test are not saved by themselves, so a save is forced and the
        // game stepped once before the stored copy is read.
        Game::instance().writeSave();
        player->step();
        const json save = player->storedSave();
        // The store's section with the ownership flags must stay last: one test replaces it
        // through back().
        return {save.at("billing"), save.at("gameplay"), save.at("powerUps"), save.at("stats"),
                save.at("store")};
    }

    platform::TestStore& testStore() { return player->host().standIns().testStore(); }
    std::string analytics() {
        // Empty text stands for a log that does not exist yet, so a check for an event fails
        // normally instead of crashing.
        return player->host().stores().read(platform::LocalAnalytics::FILE_NAME).value_or("");
    }
    // Takes the first action as the one that gives the coins, so it fits coin packs and needs a
    // product with at least one action.
    static int gift(int packId) { return static_cast<int>(product(packId).actions.front()->value()); }
};

TEST_F(PurchaseTest, CoinsAreSpentOnlyOnAYesAndThePurchaseIsSavedAtOnce) {
    bootWith(0);
    // One coin more than the price, so that a correct payment leaves exactly 1.
    billing().setStandardCurrencyCredits(cost(FIRST_UPGRADE) + 1);
    openShop(UPGRADES_TAB);

    tapRow(*player, FIRST_UPGRADE);
    EXPECT_THAT(player->texts(),
                Contains("Spend " + std::to_string(cost(FIRST_UPGRADE)) + " coins on this?"));
    answer(GAME_STATE_PURCHASE_CONFIRMATION, false);
    EXPECT_FALSE(product(FIRST_UPGRADE).owned);

    tapRow(*player, FIRST_UPGRADE);
    answer(GAME_STATE_PURCHASE_CONFIRMATION, true);
    EXPECT_TRUE(product(FIRST_UPGRADE).owned);
    // No save is requested by the test, so the stored balance of 1 shows that the purchase saved
    // itself.
    EXPECT_EQ(player->storedSave()["billing"]["standardCurrencyCredits"], 1);
    // The balance is reported in steps and upwards: the single coin that is left appears as 500.
    EXPECT_THAT(analytics(),
                HasSubstr(R"("id":"10","name":"Medikit I","premiumCurrency":"0","standardCurrency":"500")"));
}

TEST_F(PurchaseTest, APremiumPriceIsAskedAndPaidInGems) {
    setup.save["billing"]["premiumCurrencyCredits"] = 5000;
    bootWith(1000);
    Product& upgrade = product(FIRST_UPGRADE);
    // The shipped upgrade costs coins; the change applies to the running product only. The 1000
    // coins must then stay untouched.
    upgrade.currencyType = PREMIUM_GAME_CURRENCY;
    store().purchase(upgrade.id);
    EXPECT_THAT(player->texts(), Contains("Spend " + std::to_string(cost(upgrade.id)) + " gems on this?"));
    answer(GAME_STATE_PURCHASE_CONFIRMATION, true);
    EXPECT_EQ(std::tuple(coins(), billing().premiumCurrencyCredits(), upgrade.owned),
              std::tuple(1000, 5000 - cost(upgrade.id), true));
    EXPECT_THAT(analytics(), HasSubstr(R"("premiumCurrency":"4750","standardCurrency":"1000")"))
        << "analytics hears of gems in steps of 250, and of coins in steps of 500";
}

TEST_F(PurchaseTest, TheMoreWindowHearsOfTheStoresAnswersAsTheShopDoes) {
    bootWith(0);
    player->tapInto("rightButtonC", GAME_STATE_MORE);
    store().purchase(SMALLEST_PACK);
    answerStore(BUY);
    EXPECT_EQ(player->state(), GAME_STATE_PURCHASE_SUCCESSFUL);
    EXPECT_THAT(
        analytics(),
        HasSubstr(R"("id":"40","name":"2,000 coins","premiumCurrency":"0","standardCurrency":"2000")"))
        << "analytics hears of the balance once the pack has given its coins";

    player->tapInto("button1", GAME_STATE_MORE);
    // A failing store shows no sheet, so there is nothing to answer and the game is simply run on.
    testStore().setConduct(Conduct::FAIL);
    store().purchase(SMALLEST_PACK);
    player->run(STORE_SECONDS);
    EXPECT_EQ(player->state(), GAME_STATE_PURCHASE_FAILED);
}

TEST_F(PurchaseTest, AnOwnedProductIsNotSoldAgainAndSuppliesAreSoldAgainAndAgain) {
    bootWith(0);
    const Product& hero = product(FIRST_PRICED_HERO);
    billing().setStandardCurrencyCredits(cost(hero.id) + 1);
    buy(hero);
    // The second request must leave no dialog open and must not touch the one coin that is left.
    store().purchase(hero.id);
    player->run(STORE_SECONDS);
    EXPECT_EQ(std::tuple(player->state(), coins(), hero.owned), std::tuple(GAME_STATE_MAIN_MENU, 1, true))
        << "an owned hero is not offered again";
    // A price of zero marks something that is not for sale. The call stands in for the tap on its
    // row.
    product(FIRST_UPGRADE).cost = 0;
    store().actionTriggered(FIRST_UPGRADE);
    player->run(STORE_SECONDS);
    EXPECT_EQ(player->state(), GAME_STATE_MAIN_MENU) << "the row of what costs nothing sells nothing";

    for (const int id : {MEDIKITS, REZ_KIT, START_AHEAD}) {
        SCOPED_TRACE(product(id).title());
        // Exactly enough for two purchases, so a second one that was free would leave coins over,
        // and one that was refused would show another dialog.
        billing().setStandardCurrencyCredits(2 * cost(id));
        buy(product(id));
        buy(product(id));
        EXPECT_EQ(coins(), 0) << "each purchase is paid for";
        EXPECT_FALSE(product(id).owned) << "a supply is never owned, so it can be bought again";
    }
}

TEST_F(PurchaseTest, AStoreThatReportsWhatIsOwnedAgainShowsNoSuccessAndGivesNothingMore) {
    bootWith(0);
    openShop(BOOSTS_TAB);
    tapRow(*player, COIN_DOUBLER);
    answerStore(BUY);
    player->tapInto("button1", GAME_STATE_SHOP);
    const json bought = savedEffects();

    // The store now reports the doubler a second time. The saved sections are compared as a whole,
    // so a repeated effect would show wherever it lands.
    billing().restorePurchases();
    player->run(STORE_SECONDS);
    EXPECT_EQ(player->state(), GAME_STATE_SHOP);
    EXPECT_EQ(savedEffects(), bought);
}

TEST_F(PurchaseTest, AYesPaysForWhatTheDialogShowedAndNeverOverdraws) {
    bootWith(50'000);
    store().purchase(FIRST_UPGRADE);
    // The second request comes while the first dialog is still open. The yes must pay for the
    // upgrade that the dialog showed, and the hero must stay unbought.
    store().purchase(FIRST_PRICED_HERO);
    answer(GAME_STATE_PURCHASE_CONFIRMATION, true);
    EXPECT_EQ(coins(), 50'000 - cost(FIRST_UPGRADE));
    EXPECT_TRUE(product(FIRST_UPGRADE).owned && !product(FIRST_PRICED_HERO).owned);

    store().purchase(FIRST_PRICED_HERO);
    // The coins shrink while the question is open. The balance is checked again on the yes, so the
    // player is sent to the dialog about missing funds and keeps the 5 coins.
    billing().setStandardCurrencyCredits(5);
    answer(GAME_STATE_PURCHASE_CONFIRMATION, true);
    player->waitForState(GAME_STATE_NOT_ENOUGH_FUNDS_CONFIRMATION);
    EXPECT_EQ(coins(), 5);
    EXPECT_FALSE(product(FIRST_PRICED_HERO).owned);
}

TEST_F(PurchaseTest, AShortPlayerIsOfferedTheSmallestPackThatIsEnoughIfThereIsOne) {
    bootWith(100);
    Product& hero = product(FIRST_PRICED_HERO);
    for (const auto& [shortfall, packId] :
         {std::pair{gift(SMALLEST_PACK), SMALLEST_PACK}, {gift(SMALLEST_PACK) + 1, SMALLEST_PACK + 1}}) {
        // The player has 100 coins, so the shortfall is exactly what the pair states. With a pack
        // of 2,000, a price of 2,100 is covered by the smallest pack, while 2,101 needs the next
        // one.
        hero.cost = 100 + shortfall;
        store().purchase(hero.id);
        const Product& pack = product(packId);
        EXPECT_THAT(player->texts(),
                    Contains(HasSubstr(pack.title() + " for " + billing().getIAP(pack.iapId).priceText)));
        answer(GAME_STATE_CURRENCY_OFFER_PURCHASE_CONFIRMATION, false);
    }
    // Of two packs that give as much, the one with the lower id.
    const Product& twin = product(SMALLEST_PACK + 1);
    // Both packs now give the same amount, so the offer can be told apart by its price.
    twin.actions.front()->setData(product(SMALLEST_PACK).actions.front()->data());
    hero.cost = 100 + gift(SMALLEST_PACK);
    store().purchase(hero.id);
    EXPECT_THAT(player->texts(),
                Contains(HasSubstr(" for " + billing().getIAP(product(SMALLEST_PACK).iapId).priceText)));
    answer(GAME_STATE_CURRENCY_OFFER_PURCHASE_CONFIRMATION, false);

    // No pack covers ten million coins, so the player only hears that the funds are short.
    hero.cost = 1e7;
    store().purchase(hero.id);
    EXPECT_EQ(player->state(), GAME_STATE_NOT_ENOUGH_FUNDS_CONFIRMATION);

    // The new build takes effect with the boot that follows. References to products of the earlier
    // game are not used after it.
    setup.build = Build::BROWSER;
    bootWith(0);
    store().purchase(FIRST_PRICED_HERO);
    EXPECT_EQ(player->state(), GAME_STATE_NOT_ENOUGH_FUNDS_CONFIRMATION);
}

TEST_F(PurchaseTest, NoPackOfAHundredMillionOrMoreIsOfferedAndTheBrowserOffersNone) {
    bootWith(0);
    Product& hero = product(FIRST_PRICED_HERO);
    // Half of the limit, so both amounts below would cover the price and only the limit decides
    // between them.
    hero.cost = 50'000'000;
    framework::GameAction& biggest = *product(BIGGEST_PACK).actions.front();
    // Kept in order to give the pack its shipped amount back after the loop.
    const platform::Record shipped = biggest.data();
    // Being static, the amounts outlive the action they are handed to. The two values lie directly
    // on either side of the limit: 99,999,999 is still offered and 100,000,000 is not.
    static const json amounts[] = {{{"value", 99'999'999}}, {{"value", 100'000'000}}};
    for (const auto& [amount, state] :
         {std::pair{&amounts[0], GAME_STATE_CURRENCY_OFFER_PURCHASE_CONFIRMATION},
          {&amounts[1], GAME_STATE_NOT_ENOUGH_FUNDS_CONFIRMATION}}) {
        biggest.setData(*amount);
        store().purchase(hero.id);
        EXPECT_EQ(player->state(), state) << "a pack that gives " << amount->dump();
        if (state == GAME_STATE_CURRENCY_OFFER_PURCHASE_CONFIRMATION) {
            // The refused offer is closed so that the next purchase starts without a dialog in the
            // way.
            answer(state, false);
        }
    }
    biggest.setData(shipped);

    setup.build = Build::BROWSER;
    bootWith(0);
    // The browser's shop sells no pack, so this one is the test's own.
    Product& pack = product(BROWSER_COINS_ROW);
    static const json plenty = {{"value", 1'000'000}};
    // Type, in-app purchase and a coin action turn the row into a pack that would be large enough
    // for the hero. The refusal then comes from the build and not from the lack of a pack.
    pack.type = ITEM_TYPE_CURRENCY_PACK;
    pack.iapId = 0;
    pack.actions.push_back(std::make_unique<framework::ActionGiveStandardCurrency>());
    pack.actions.back()->setData(plenty);
    store().purchase(FIRST_PRICED_HERO);
    EXPECT_EQ(player->state(), GAME_STATE_NOT_ENOUGH_FUNDS_CONFIRMATION) << "the browser never offers a pack";
}

TEST_F(PurchaseTest, TheStoreIsAskedFromTheHighestRecordDownAndASharedSkuPaysTheHighestId) {
    bootWith(0);
    // Goes from the product to its record and back through the SKU to a record that can be
    // changed. The reference lets the tests below overwrite the SKU in the running billing.
    const auto skuOf = [](int productId) -> std::string& {
        return billing().resolveIAP(billing().getIAP(product(productId).iapId).productId)->productId;
    };
    std::vector<std::string> downwards;
    // The map runs from the lowest id up, and inserting at the front turns that round. The biggest
    // pack is left out because its SKU is cleared next, and a record without one must not be asked
    // for.
    for (const auto& [id, iap] : billing().iaps()) {
        if (id != product(BIGGEST_PACK).iapId) {
            downwards.insert(downwards.begin(), iap.productId);
        }
    }
    skuOf(BIGGEST_PACK).clear();
    EXPECT_EQ(billing().getIAPProductIdList(), downwards) << "from the highest id down, and only real SKUs";

    // Two records with one SKU: a report of it pays for the product of the record with the higher id.
    skuOf(SMALLEST_PACK + 2) = skuOf(SMALLEST_PACK);
    buy(product(SMALLEST_PACK));
    EXPECT_EQ(coins(), gift(SMALLEST_PACK + 2)) << "of two records with one SKU, the one with the higher id";
    // Two products with one record: the one with the higher id.
    product(BIGGEST_PACK).iapId = product(SMALLEST_PACK + 2).iapId;
    buy(product(SMALLEST_PACK));
    EXPECT_EQ(coins(), gift(SMALLEST_PACK + 2) + gift(BIGGEST_PACK))
        << "of two products with one record, the one with the higher id";
}

TEST_F(PurchaseTest, ThePurchaseSoundIsHeardOverTheShopAndNotOverTheMainMenu) {
    bootWith(0);
    const platform::RecordingMixer& mixer = player->host().mixer();
    // Played once by hand to learn which clip it is. That play is the first of those counted
    // below.
    store().playItemPurchasedSound();
    const platform::RecordingMixer::ClipId sound = mixer.plays().back().clip;
    const auto timesHeard = [&] {
        return std::count_if(mixer.plays().begin(), mixer.plays().end(),
                             [&](const auto& play) { return play.clip == sound; });
    };

    billing().setStandardCurrencyCredits(cost(FIRST_UPGRADE));
    // Bought from the main menu, so the count stays at the one play made by hand.
    buy(product(FIRST_UPGRADE));
    EXPECT_EQ(timesHeard(), 1) << "a purchase made away from the shop is not heard here";
    openShop(UPGRADES_TAB);
    billing().setStandardCurrencyCredits(cost(FIRST_UPGRADE + 1));
    buyByItsRow(product(FIRST_UPGRADE + 1));
    EXPECT_EQ(timesHeard(), 2) << "a purchase in the shop is heard once";
}

TEST_F(PurchaseTest, EveryPricedProductTakesEffectAndSurvivesARestartButNotAReset) {
    bootWith(0);
    // The reset comes first so that the comparison at the end is between two games that were both
    // reset, and not between a reset and a first start.
    resetGame();
    const json newPlayer = savedEffects();
    openShop(POWER_UPS_TAB);

    for (const Product& item : store().products()) {
        // A price of zero means that the product is not sold, so there is nothing to buy.
        if (item.cost == 0) {
            continue;
        }
        SCOPED_TRACE(item.title());
        // The snapshot is taken at zero coins, and the exact price is then added. After a coin
        // purchase the balance is back at zero, so a difference between the snapshots cannot come
        // from the payment.
        billing().setStandardCurrencyCredits(0);
        json before = savedEffects();
        billing().setStandardCurrencyCredits(item.currencyType == STANDARD_GAME_CURRENCY ? cost(item.id) : 0);
        // Heroes and levels have no rows: their cards are tapped in the tests of the selection screens.
        item.view->show ? buyByItsRow(item) : buy(item);

        json after = savedEffects();
        // For a product with actions the ownership section is made equal on both sides, so one of
        // its actions must have changed something else. Without this step the owned flag alone
        // would pass the test.
        if (!item.actions.empty()) {
            // Ownership alone is the effect only of heroes and levels.
            before.back() = after.back();
        }
        EXPECT_NE(after, before);
    }

    const json bought = savedEffects();
    // The restarted game has nothing but its stored save and the store's reports to go by, and
    // together they must give the same effects, neither fewer nor doubled.
    player->restart();
    player->run(STORE_SECONDS);
    EXPECT_EQ(savedEffects(), bought);

    resetGame();
    EXPECT_EQ(savedEffects(), newPlayer);
}

TEST_F(PurchaseTest, CoinsPaidForBeforeACrashArriveAtTheNextStart) {
    bootWith(7);
    store().purchase(SMALLEST_PACK);
    player->answerSheet(BUY);
    // The purchase is accepted first and the store silenced before its answer reaches the game.
    // The check that follows makes sure that the coins have not arrived before the restart.
    testStore().setConduct(Conduct::SILENT);
    ASSERT_EQ(coins(), 7);

    player->restart();
    player->run(STORE_SECONDS);
    // The saved 7 coins are kept and the pack is added to them. Reading the stored save shows that
    // the late delivery was also written down.
    EXPECT_EQ(player->storedSave()["billing"]["standardCurrencyCredits"], 7 + gift(SMALLEST_PACK));
}

TEST_F(PurchaseTest, ARefundOnAmazonTakesTheProductAndItsEffectAway) {
    setup.build = Build::AMAZON;
    bootWith(0);
    const json before = savedEffects();
    buy(product(COIN_DOUBLER));
    ASSERT_TRUE(product(COIN_DOUBLER).owned);

    // The refund is made on the store's side; the game learns of it through the restore that
    // follows.
    testStore().refund(billing().getIAP(product(COIN_DOUBLER).iapId).productId);
    restoreFromSettings();
    // Equal sections mean that both the ownership and the doubler's effect are gone, and that no
    // trace of the purchase stays in the save.
    EXPECT_EQ(savedEffects(), before);
    EXPECT_THAT(analytics(), HasSubstr(R"("PURCHASE_REFUNDED","parameters":{"id":"35"})"));
}

TEST_F(PurchaseTest, AFailedRestoreOnTheAppStoreIsReported) {
    setup.build = Build::IOS;
    bootWith(0);
    testStore().setConduct(Conduct::FAIL);
    restoreFromSettings();
    // The first button leaves the restore window and uncovers the report of the failure, and the
    // second leads back to the settings.
    player->tapInto("button1", GAME_STATE_RESTORE_PURCHASES_FAILED);
    player->tapInto("button1", GAME_STATE_SETTINGS);

    // A restore asked for without the settings window must report its failure as well.
    billing().restorePurchases();
    player->waitForState(GAME_STATE_RESTORE_PURCHASES_FAILED);
}

// One store's manners, as seen by the player and by analytics. The name also becomes the suffix of
// the test's name.
struct StoreCase {
    const char* name;
    Build build;
    // Where the player stands afterwards, and what analytics hears.
    std::string_view afterCancelling;
    std::string_view afterFailing;
    const char* cancellingEvent;
};

class EachStore : public PurchaseTest, public testing::WithParamInterface<StoreCase> {
protected:
    // The build is chosen before the boot, since it decides which store the game talks to. The
    // tests start with no coins.
    void SetUp() override {
        setup.build = GetParam().build;
        bootWith(0);
    }
};

// The App Store alone has an event of its own for cancelling. Google Play treats a cancelled
// purchase like a failed one, dialog included, while on Amazon the player stays in the shop in
// both cases.
INSTANTIATE_TEST_SUITE_P(
    , EachStore,
    testing::Values(StoreCase{"GooglePlay", Build::GOOGLE_PLAY, GAME_STATE_PURCHASE_FAILED,
                              GAME_STATE_PURCHASE_FAILED, "IAP_FAILED"},
                    StoreCase{"AppStore", Build::IOS, GAME_STATE_SHOP, GAME_STATE_PURCHASE_FAILED,
                              "IAP_CANCELLED"},
                    StoreCase{"Amazon", Build::AMAZON, GAME_STATE_SHOP, GAME_STATE_SHOP, "IAP_FAILED"}),
    [](const auto& test) { return test.param.name; });

TEST_P(EachStore, SellsTheOfferedPackAgainAndAgainAndLeavesTheFirstWishUnbought) {
    openShop(UPGRADES_TAB);
    tapRow(*player, FIRST_UPGRADE);
    // With no coins the upgrade cannot be paid for, so the tap leads to the offer of a pack in
    // place of the usual question.
    answer(GAME_STATE_CURRENCY_OFFER_PURCHASE_CONFIRMATION, true);
    answerStore(BUY);
    EXPECT_EQ(player->state(), GAME_STATE_PURCHASE_SUCCESSFUL);
    EXPECT_EQ(coins(), gift(SMALLEST_PACK));
    // The bought coins stay with the player: the upgrade that led to the offer is not bought along
    // with them.
    EXPECT_FALSE(product(FIRST_UPGRADE).owned);

    player->tapInto("button1", GAME_STATE_SHOP);
    selectTab(*player, COINS_TAB);
    tapRow(*player, SMALLEST_PACK);
    answerStore(BUY);
    // The same pack pays twice, so it is neither owned after the first purchase nor taken for a
    // repeated report.
    EXPECT_EQ(coins(), 2 * gift(SMALLEST_PACK));
}

TEST_P(EachStore, GivesNothingWhenThePlayerCancels) {
    openShop(COINS_TAB);
    tapRow(*player, SMALLEST_PACK);
    answerStore(CANCEL);
    EXPECT_EQ(player->state(), GetParam().afterCancelling);
    EXPECT_THAT(analytics(), HasSubstr(GetParam().cancellingEvent));
    EXPECT_EQ(coins(), 0);
}

TEST_P(EachStore, GivesNothingWhenItIsSilentOrFails) {
    openShop(BOOSTS_TAB);
    // Silence comes first, so the second tap also shows that an unanswered purchase does not block
    // the next one. Neither case has a sheet to answer.
    for (const auto& [conduct, state] :
         {std::pair{Conduct::SILENT, GAME_STATE_SHOP}, {Conduct::FAIL, GetParam().afterFailing}}) {
        testStore().setConduct(conduct);
        tapRow(*player, COIN_DOUBLER);
        player->run(STORE_SECONDS);
        EXPECT_EQ(player->state(), state);
        EXPECT_FALSE(product(COIN_DOUBLER).owned);
    }
    EXPECT_THAT(analytics(), HasSubstr("IAP_FAILED"));
}

TEST_P(EachStore, RestoresWhatLastsAfterAResetAndOnlyOnce) {
    buy(product(PROMO_PRODUCT_ID));
    // The balance started at zero, so this is what the promotion gave by itself.
    const int fromPromotion = coins();
    buy(product(SMALLEST_PACK));
    resetGame();
    ASSERT_FALSE(product(PROMO_PRODUCT_ID).owned);

    restoreFromSettings();
    // The second restore reports the same purchases again. The balance must equal the promotion's
    // coins: more would mean that it paid twice or that the used-up pack came back.
    billing().restorePurchases();
    player->run(STORE_SECONDS);
    EXPECT_TRUE(product(PROMO_PRODUCT_ID).owned);
    EXPECT_EQ(coins(), fromPromotion);
}

} // namespace
} // namespace app
