/*
 * Feeds small JSON catalogues to the product reader and checks which elements are kept, how they
 * are priced, listed and worded, and what their actions give and take back. Most tests go through
 * read(), which fills a catalogue of the fixture's own and builds lists from it, so nothing is
 * added to the shop's own products. The game is booted all the same, because lists, prices and
 * actions are checked against the running store, billing and gameplay objects. One test reads
 * in-app purchase records through a static function, and the last one walks the shipped catalogues
 * in three languages.
 */
#include "app/economy/EconomyTest.h"
#include "app/gameplay/GameplayManager.h"
#include "app/powerups/PowerUpManager.h"
#include "framework/construct/billing/Billing.h"
#include "platform/data/DataError.h"

namespace app {
namespace {

using framework::Product;
using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// A catalogue of the test's own, read and listed inside the running game.
class CatalogueTest : public EconomyTest {
protected:
    // The boot comes before any reading, since read() hands the running store to the lists and the
    // tests compare with the running billing.
    void SetUp() override { boot(); }

    // Products are read first because the lists are built from them. A test that later changes a
    // product has to call lists.update() itself to see the change in the lists.
    void read(const char* catalogue) {
        products.readProducts(json::parse(catalogue));
        lists.build(store(), products);
    }

    // The ids come back in the order in which the list shows them. The category must have a list:
    // listCollection() answers null for one in which nothing is shown, and that pointer is
    // dereferenced here.
    std::vector<int> listed(std::string_view category) {
        std::vector<int> ids;
        const framework::ListCollection& list = *lists.listCollection(category);
        for (int index = 0; index < list.length(); ++index) {
            ids.push_back(list.getItemAt(index).product->id);
        }
        return ids;
    }

    framework::Products products;
    framework::ManagedListData lists;
};

TEST_F(CatalogueTest, KeepsWhatThisBuildSellsAndPricesIt) {
    read(R"([
        {"id": 5, "iap-id": "3", "currency-type": 1, "cost": 200},
        {"id": 0, "cost": 1},
        {"id": 1, "filters": [{"class": "framework::StoreCondition", "data": [1]}]},
        {"id": 2, "filters": [{"class": "framework::PlatformCondition", "data": [0, 5]}], "currency-type": "1"},
        {"id": 0, "cost": "dear", "owned": true},
        {"id": 3, "filters": [{"class": "framework::StoreCondition", "data": [1]},
                              {"class": "framework::PlatformCondition", "data": [0, 5]}]}])");

    // Products 1 and 2 carry one filter each, and here the platform filter holds while the store
    // filter does not. Product 3 carries both, so the one that fails is enough to drop it.
    EXPECT_EQ(products.find(1), nullptr);
    EXPECT_EQ(products.find(3), nullptr) << "an element is kept only when every one of its filters holds";
    // The in-app purchase wins over the element's own fields: currency type 1 and cost 200 give
    // way to real money and the price of record 3. The id is found although the catalogue writes
    // it as text.
    EXPECT_EQ(products.find(5)->currencyType, REAL_MONEY_CURRENCY);
    EXPECT_EQ(products.find(5)->cost, billing().getIAP(3).price);
    // A number written as text counts as that number, so "1" means coins here.
    EXPECT_EQ(products.find(2)->currencyType, STANDARD_GAME_CURRENCY);

    // Id 0 occurs twice and the later element replaces the earlier one entirely. Its order is 4,
    // its index in the array, so the dropped product 1 at index 2 still counts. The cost "dear" is
    // no number and reads as 0 instead of keeping the earlier 1, and without a currency type there
    // is none.
    const Product& replaced = *products.find(0);
    EXPECT_EQ(std::tuple(replaced.order, replaced.cost, replaced.currencyType),
              std::tuple(4, 0.0, Product::NONE));
    EXPECT_TRUE(replaced.owned);
}

TEST_F(CatalogueTest, RefusesElementsThatNameWhatDoesNotExist) {
    // In turn: a negative id, an in-app purchase without a record, an unknown action class, an
    // ownership condition used as a filter, and a requirement that names a product absent from the
    // catalogue. The reader is called directly, as there is nothing to list after a throw.
    for (
        const char* element :
        {R"({"id": -2})", R"({"id": 0, "iap-id": 99})",
         R"({"id": 0, "actions": [{"class": "app::Nothing"}]})",
         R"({"id": 0, "filters": [{"class": "framework::ProductOwnedCondition", "data": {"id": 0}}]})",
         R"({"id": 0, "requirements": [{"class": "framework::ProductOwnedCondition", "data": {"id": 7}}]})"}) {
        EXPECT_THROW(products.readProducts(json::parse(element)), platform::DataError) << element;
    }
}

TEST_F(CatalogueTest, ListsInCatalogueOrderAndNamesUnmetRequirements) {
    // Product 3 requires products 7 and 0, which both stand after it, so requirements can be
    // resolved only when the whole catalogue has been read.
    read(R"([
        {"id": 3, "product-view": {"show": true, "content-category": "A"},
         "requirements": [{"class": "framework::ProductOwnedCondition", "data": {"id": 7}},
                          {"class": "framework::ProductOwnedCondition", "data": {"id": 0}}]},
        {"id": 0, "product-view": {"show": true, "content-category": "A", "title-text": "heroes.chef"}},
        {"id": 1, "product-view": {"show": true, "content-category": "A", "transient": true}},
        {"id": 7, "product-view": {"content-category": "B", "title-text": "heroes.guard"}}])");
    // Held by reference, so that the same variable shows the new text after lists.update().
    const std::string& missing = products.find(3)->view->requirementsText;

    // The order is that of the catalogue, 3, 0, 1, and not that of the ids.
    EXPECT_THAT(listed("A"), ElementsAre(3, 0, 1));
    // Product 7 does not ask to be shown, so its category gets no list at all. Its title still
    // serves in the requirements text of product 3.
    EXPECT_EQ(lists.listCollection("B"), nullptr);
    EXPECT_EQ(missing, " + Guard + Chef");

    // Setting the flag alone changes neither list nor text; update() does both. Guard leaves the
    // missing requirements, and the transient product 1 leaves the list.
    products.find(7)->owned = true;
    lists.update();
    EXPECT_THAT(listed("A"), ElementsAre(3, 0));
    EXPECT_EQ(missing, " + Chef");
}

TEST_F(CatalogueTest, WordsAProductByItsRewardAction) {
    read(R"([
        {"id": 0, "type": 0, "product-view": {"title-text": "store.coinPack"},
         "actions": [{"class": "framework::ActionGiveStandardCurrency", "data": {"value": 2500}}]},
        {"id": 1, "type": 18, "product-view": {"description-text": "heroes.chef"},
         "actions": [{"class": "framework::ActionGiveStandardCurrency", "data": {"value": 1.9}},
                     {"class": "app::ActionGiveRunDistanceBonus", "data": {"value": 0.109}}]},
        {"id": 2, "type": 3, "actions": [{"class": "app::ActionGivePowerUpUpgrade", "data": {"powerUpId": 0, "upgradeId": 1}}]},
        {"id": 3, "type": 18, "actions": [{"class": "framework::ActionGiveStandardCurrency", "data": {"value": 0}},
                                          {"class": "app::ActionGiveRunDistanceBonus", "data": {"value": 0}}]}])");

    // The amount in the title comes from the product's action, 2500, and is written with a
    // thousands separator.
    EXPECT_EQ(products.find(0)->title(), "2,500 coins");
    // Of the two actions only the distance bonus adds a line. Its 0.109 is 10.9 percent, which is
    // cut to 10.
    EXPECT_EQ(products.find(1)->view->descriptionText, "Chef\nBonus: +10% floors");
    EXPECT_EQ(products.find(1)->view->actionedText, "Active: +10% floors");
    EXPECT_EQ(products.find(1)->actions[0]->getDescription(ACTIONABLE_REWARD), "Reward: 1 coins")
        << "amounts are cut, not rounded";
    // This element has no product view, yet the product still has a view object with empty text,
    // so callers can read it without a null check.
    EXPECT_EQ(products.find(2)->view->descriptionText, "");
    // Just the start is compared, because the size of the upgrade is not part of this test's
    // catalogue.
    EXPECT_THAT(products.find(2)->actions[0]->getDescription(ACTIONABLE_UPGRADE),
                HasSubstr("Upgrade: health +"));
    EXPECT_EQ(products.find(3)->actions[0]->getDescription(ACTIONABLE_REWARD), "") << "no coins, no words";
    // Unlike coins, a bonus of zero is still put into words.
    EXPECT_EQ(products.find(3)->actions[1]->getDescription(ACTIONABLE_BONUS), "Bonus: +0% floors");
}

TEST_F(CatalogueTest, TakesBackNoMoreThanIsLeft) {
    read(R"([{"id": 0, "type": 18, "actions": [
        {"class": "framework::ActionGiveStandardCurrency", "data": {"value": 500}},
        {"class": "framework::ActionGivePremiumCurrency", "data": {"value": 7.9}},
        {"class": "app::ActionGiveStartAheadConsumable", "data": {"startAheadId": 0, "value": 2.9}},
        {"class": "app::ActionGiveRezKitConsumable", "data": {"rezkitId": 99, "value": 2}},
        {"class": "app::ActionGiveRunScoreBonus", "data": {"value": 3}},
        {"class": "app::ActionGiveProduct", "data": {"id": 103}},
        {"class": "app::ActionGiveProduct", "data": {"id": 999}},
        {"class": "app::ActionGivePowerUpConsumable", "data": {"powerUpId": 1, "value": 3}},
        {"class": "app::ActionGivePowerUpUpgrade", "data": {"powerUpId": 1, "upgradeId": 1}},
        {"class": "app::ActionGiveCoinDoubler", "data": {"value": 2}},
        {"class": "app::ActionGiveStaminaDoubler", "data": {"value": 1.5}}]}])");
    // References into the running game, so each call of holdings() reads the values of that
    // moment.
    int& startAheads = GameplayManager::instance().startAheads()[0].consumableQuantity;
    double& scoreBonus = stats().career().runScoreBonus;
    PowerUp& powerUp = *PowerUpManager::instance().getPowerUp(1);
    const auto holdings = [&] {
        return std::tuple(coins(), billing().premiumCurrencyCredits(), startAheads, scoreBonus,
                          product(FIRST_PRICED_HERO).owned, powerUp.consumableQuantity());
    };
    const auto boosts = [&] {
        // The doublers are read from a freshly written save, which shows their switches as well as
        // their factors.
        platform::Json save;
        GameplayManager::instance().writeSave(save);
        const platform::Json& run = save["gameplay"];
        return std::tuple(powerUp.upgrades().at(1).enabled, run["coinDoublerOn"], run["coinDoublerValue"],
                          run["staminaDoublerOn"], run["staminaDoublerValue"]);
    };
    // Starting from zero makes the 3 expected below the action's share alone.
    powerUp.setConsumableQuantity(0);

    store().activateProduct(*products.find(0));
    // Fractions are cut for gems and start-aheads, 7.9 to 7 and 2.9 to 2. The score bonus of 3
    // comes on top of a starting value of 1, which makes 4. Rez kit 99 and product 999 have no
    // expectation here; they must just not stop the actions that follow them.
    EXPECT_EQ(holdings(), std::tuple(500, 7, 2, 4.0, true, 3));
    EXPECT_EQ(boosts(), std::tuple(true, json(true), json(2.0), json(true), json(1.5)));

    // Coins, start-aheads, score bonus and power-ups are lowered below what was given, as if
    // partly used: 300 of 500 coins, 1 of 2 start-aheads. A plain subtraction would leave -200
    // coins, so the zeros below show that taking back stops at nothing.
    billing().setStandardCurrencyCredits(300);
    startAheads = 1;
    scoreBonus = 2;
    powerUp.setConsumableQuantity(1);
    store().deactivateProduct(*products.find(0));
    EXPECT_EQ(holdings(), std::tuple(0, 0, 0, 0.0, false, 0));
    EXPECT_EQ(boosts(), std::tuple(false, json(false), json(1.0), json(false), json(1.0)))
        << "a doubler that is taken back multiplies by 1";
}

TEST_F(CatalogueTest, KeepsTheInAppPurchasesOfThisBuildsStoreAndOfTwoWithOneIdTheLater) {
    // Store 0 is the one this build belongs to. The record for stores 1 and 2 is dropped, and so
    // is the one that names no store.
    const std::map<int, framework::IAP> iaps =
        framework::Billing::readIAPs(json::parse(R"({"billing": {"iaps": [
        {"id": 3, "product-id": "first", "price": 9, "currency-locale": "en_US", "stores": [0]},
        {"id": 0, "product-id": "elsewhere", "price": 1, "currency-locale": "en_US", "stores": [1, 2]},
        {"id": 1, "product-id": "nowhere", "price": 1, "currency-locale": "en_US"},
        {"id": 3, "product-id": "second", "price": 1.5, "currency-locale": "en_US", "stores": [2, 0],
         "consumable": true}]}})"));

    ASSERT_EQ(iaps.size(), 1U) << "a record is kept only where its stores name this build's";
    const framework::IAP& kept = iaps.at(3);
    // The later record with id 3 replaces the whole earlier one. The price text is made from price
    // and locale, so 1.5 becomes "USD 1.50".
    EXPECT_EQ(std::tie(kept.productId, kept.price, kept.priceText, kept.consumable),
              std::tuple("second", 1.5, "USD 1.50", true));
}

using ShippedCatalogueTest = EconomyTest;

TEST_F(ShippedCatalogueTest, SellsAllProgressForCoinsAndLeavesNoPlaceholderInAnyLanguage) {
    for (const char* language : {"en", "es", "pt"}) {
        // The language has to be set before boot(), which starts the game anew for each round.
        setup.device.languages = {language};
        boot();
        for (const Product& item : store().products()) {
            // Heroes, levels and upgrades must be owned from the start or have a coin price above
            // zero, so that no progress depends on real money.
            if (item.type == ITEM_TYPE_CHARACTER || item.type == ITEM_TYPE_LEVEL ||
                item.type == ITEM_TYPE_POWER_UP_UPGRADE) {
                EXPECT_TRUE(item.owned || (item.currencyType == STANDARD_GAME_CURRENCY && item.cost > 0))
                    << item.id;
            }
        }
        // The const view of the store makes both pointers the same type, which the braced list
        // needs.
        for (const framework::Products* catalogue :
             {&std::as_const(store()).products(), &stats().achievements().products()}) {
            for (const Product& item : *catalogue) {
                const std::string words = item.title() + item.view->descriptionText + item.view->actionedText;
                EXPECT_THAT(words, testing::AllOf(Not(HasSubstr("%s")), Not(HasSubstr("%time"))));
            }
        }
    }
}

} // namespace
} // namespace app
