/*
 * Checks how the billing adaptors for the App Store, Google Play and Amazon turn a store's answers
 * into ready, price and purchase events. A test boots a game, sets how the test store behaves and
 * starts an adaptor; from then on it makes requests, answers purchase sheets and reads the events
 * noted since the last read. Prices are read from the items of the billing manager, where the
 * adaptor's updates arrive.
 */
#include "app/services/ServicesTest.h"
#include "framework/construct/billing/AmazonBillingExt.h"
#include "framework/construct/billing/AppleBillingExt.h"
#include "framework/construct/billing/GooglePlayBillingExt.h"

namespace app {
namespace {

using namespace framework;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// Runs an adaptor of its own beside a game whose adaptor is for another store, and notes what it sends.
class StoreAdaptorTest : public ServicesTest {
protected:
    // Ids for iap(). The coin pack is consumed on Google Play and can be bought again, while the
    // coin doubler stays owned.
    static constexpr int COINS = 0;
    static constexpr int DOUBLER = 4;
    static constexpr int STAMINA = 5;

    template <typename Adaptor>
    void start(Build otherBuild, Conduct conduct = Conduct::NORMAL) {
        // The build has to be set before the boot, and the short run lets the game's own start
        // settle before a second adaptor joins.
        setup.build = otherBuild;
        boot().run(0.2);
        startAdaptor<Adaptor>(conduct);
    }

    /// In the game that runs now.
    template <typename Adaptor>
    void startAdaptor(Conduct conduct = Conduct::NORMAL) {
        // The conduct is set before start(), because an adaptor already asks the store while
        // starting and may keep what it learns there.
        standIns().testStore().setConduct(conduct);
        adaptor = std::make_unique<Adaptor>();
        // The subscriptions are made before start(), so that events raised during the start are
        // noted too. The event pointer is captured by value, as the loop variable is gone by the
        // time the callback runs.
        for (const auto* event : {&EVENT_BILLING_EXT_READY, &EVENT_BILLING_EXT_PRODUCT_DETAILS_UPDATED}) {
            subscriptions.add(*adaptor, *event, [this, event] { note(event->name); });
        }
        for (const auto* event :
             {&EVENT_BILLING_EXT_PURCHASE_SUCCEEDED, &EVENT_BILLING_EXT_PURCHASE_FAILED,
              &EVENT_BILLING_EXT_PURCHASE_CANCELLED, &EVENT_BILLING_EXT_PURCHASE_REFUNDED}) {
            subscriptions.add(*adaptor, *event, [this, event](const std::string& sku) {
                // Only the part after the last dot is kept, so "a.b.coins_stack" becomes
                // "coins_stack". Without a dot, rfind gives npos, npos + 1 wraps to 0 and the
                // whole id stays.
                note(std::string(event->name) + ' ' + sku.substr(sku.rfind('.') + 1));
            });
        }
        adaptor->start();
    }

    static const IAP& iap(int id) { return BillingManager::instance().getIAP(id); }

    /// What it sends from the last call until things have settled.
    std::vector<std::string> sent() {
        player->run(0.2);
        // The list is emptied with each read, so an event is reported to one check and not to the
        // next.
        return std::exchange(notes_, {});
    }

    std::unique_ptr<BillingExt> adaptor;
    // Declared after the adaptor and so destroyed before it, while the adaptor that it listens to
    // still exists.
    platform::Subscriptions subscriptions;

private:
    // std::size of the literal counts its closing null: 17 letters and 1 make 18, which also cuts
    // the underscore. "EVENT_BILLING_EXT_READY" becomes "READY".
    void note(std::string_view event) { notes_.emplace_back(event.substr(std::size("EVENT_BILLING_EXT"))); }

    std::vector<std::string> notes_;
};

TEST_F(StoreAdaptorTest, TheAppStoreSellsOnlyOnceItHasToldItsPrices) {
    start<AppleBillingExt>(Build::AMAZON, Conduct::FAIL);
    adaptor->fetchProductDetails();
    EXPECT_THAT(sent(), ElementsAre("READY"));
    standIns().testStore().setConduct(Conduct::NORMAL);
    // The failed fetch has left the adaptor without prices, so no purchase sheet opens although
    // the store works again.
    adaptor->purchaseItem(iap(COINS));
    EXPECT_EQ(sheetText(), "");

    standIns().testStore().listings().front() = {iap(COINS).productId, 0.79, "0,79 €", true};
    // Two fetches with no run between them give a single update event.
    adaptor->fetchProductDetails();
    adaptor->fetchProductDetails();
    EXPECT_THAT(sent(), ElementsAre("PRODUCT_DETAILS_UPDATED"));
    EXPECT_EQ(std::tie(iap(COINS).price, iap(COINS).priceText), std::tuple(0.79, "0,79 €"));
    adaptor->purchaseItem(iap(COINS));
    EXPECT_THAT(sheetText(), testing::HasSubstr("0,79 €"));
}

TEST_F(StoreAdaptorTest, TheAppStoreNeverGetsReadyWherePurchasesAreSwitchedOff) {
    start<AppleBillingExt>(Build::AMAZON, Conduct::REFUSE);
    // Refusal lasts only while the adaptor starts, yet it sticks: the later fetch brings no
    // details. READY is still sent, so the event alone does not say that purchases are possible;
    // isReady() does.
    standIns().testStore().setConduct(Conduct::NORMAL);
    adaptor->fetchProductDetails();
    EXPECT_THAT(sent(), ElementsAre("READY"));
    EXPECT_FALSE(adaptor->isReady());
}

TEST_F(StoreAdaptorTest, GooglePlayReportsWhatLastsAgainAndCoinsOnlyOnceConsumed) {
    start<GooglePlayBillingExt>(Build::IOS);
    EXPECT_THAT(sent(), ElementsAre("READY"));
    adaptor->purchaseItem(iap(DOUBLER));
    answer(YES);
    EXPECT_THAT(sent(), ElementsAre("PURCHASE_SUCCEEDED coin_doubler"));

    // Buying the coins reports the doubler a second time, so whoever listens has to cope with
    // repeated reports of what lasts.
    adaptor->purchaseItem(iap(COINS));
    answer(YES);
    EXPECT_THAT(sent(), ElementsAre("PURCHASE_SUCCEEDED coin_doubler", "PURCHASE_SUCCEEDED coins_stack"));

    // The pack was consumed by the purchase above, so an inventory that merely lists it earns
    // nothing. An id that belongs to no item is passed over.
    standIns().googlePlay().dispatch(platform::GooglePlay::INVENTORY_LOADED,
                                     {"unknown", iap(COINS).productId});
    EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(StoreAdaptorTest, AFailedGooglePlayPurchaseReloadsTheInventoryAndSoDeliversAPackLeftUnconsumed) {
    setup.build = Build::IOS;
    boot().run(0.2);
    const platform::Sku pack = iap(COINS).productId;
    standIns().googlePlay().purchase(pack); // heard by no adaptor, so never consumed
    answer(YES);
    ASSERT_TRUE(standIns().testStore().owns(pack));

    // start() would boot another game, so the adaptor joins the one in which the pack was bought.
    startAdaptor<GooglePlayBillingExt>();
    // READY on its own shows that starting up does not credit the pack yet.
    EXPECT_THAT(sent(), ElementsAre("READY"));
    adaptor->purchaseItem(iap(COINS));
    EXPECT_EQ(sheetText(), "") << "what is owned cannot be bought again";
    EXPECT_THAT(sent(), ElementsAre("PURCHASE_FAILED coins_stack", "PURCHASE_SUCCEEDED coins_stack"))
        << "the failure reloads the inventory, which consumes the pack and credits it";
    EXPECT_FALSE(standIns().testStore().owns(pack));
}

TEST_F(StoreAdaptorTest, EachStoresPriceTextReplacesTheConfiguredOneAndOnlyTheAppStoreTellsThePrice) {
    struct Case {
        // Default arguments are not part of a member pointer's type, so the call in the loop has
        // to pass the conduct itself.
        void (StoreAdaptorTest::*start)(Build, Conduct);
        Build otherBuild;
        double price;
    };
    const Case cases[] = {{&StoreAdaptorTest::start<AppleBillingExt>, Build::AMAZON, 0.79},
                          {&StoreAdaptorTest::start<GooglePlayBillingExt>, Build::IOS, 0.99},
                          {&StoreAdaptorTest::start<AmazonBillingExt>, Build::IOS, 0.99}};
    for (const auto& [startIt, otherBuild, price] : cases) {
        (this->*startIt)(otherBuild, Conduct::NORMAL);
        EXPECT_EQ(std::tie(iap(COINS).price, iap(COINS).priceText), std::tuple(0.99, "USD 0.99"))
            << "until the store tells, the configured price is shown";
        standIns().testStore().listings().front() = {iap(COINS).productId, 0.79, "0,79 €", true};
        // Drops READY and whatever else the start has sent, so that the update found below comes
        // from the fetch that follows.
        sent();
        adaptor->fetchProductDetails();
        EXPECT_THAT(sent(), Contains("PRODUCT_DETAILS_UPDATED"));
        EXPECT_EQ(std::tie(iap(COINS).price, iap(COINS).priceText), std::tuple(price, "0,79 €"))
            << "the store's own text is shown; the price as a number is the App Store's only";
    }
}

TEST_F(StoreAdaptorTest, AmazonReportsRefundsBeforeReceiptsAndLeavesThePriceAsANumberAlone) {
    start<AmazonBillingExt>(Build::IOS);
    EXPECT_THAT(sent(), ElementsAre("READY"));
    platform::AmazonStore& store = standIns().amazonStore();
    store.dispatch(store.DETAILS_LOADED, {{"unknown", 1, "£1"}, {iap(COINS).productId, 5, "£5"}});
    // The first list holds the refunds, the second the receipts. Receipts given as coins, unknown,
    // doubler are reported as doubler, coins: the unknown one is skipped, and the order is not
    // that of the list.
    store.dispatch(store.PURCHASES_UPDATED,
                   {{iap(STAMINA).productId}, {iap(COINS).productId, "unknown", iap(DOUBLER).productId}});

    EXPECT_THAT(sent(), ElementsAre("PRODUCT_DETAILS_UPDATED", "PURCHASE_REFUNDED stamina_doubler",
                                    "PURCHASE_SUCCEEDED coin_doubler", "PURCHASE_SUCCEEDED coins_stack"));
    // The store's number 5 is ignored and only its text "£5" is taken over.
    EXPECT_EQ(std::tie(iap(COINS).price, iap(COINS).priceText), std::tuple(0.99, "£5"));
}

} // namespace
} // namespace app
