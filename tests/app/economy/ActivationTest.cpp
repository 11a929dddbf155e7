/*
 * Checks the order in which the shop changes ownership, applies or takes back a product's effect,
 * and tells its listeners. The fixture listens to the shop's announcements and writes down at each
 * one whether the watched product is owned and its effect is in force. A test calls watch() first,
 * then activates or deactivates, and compares the journal. The other tests go through the whole
 * product list to check ownership by type and what a reset takes back.
 */
#include "app/economy/EconomyTest.h"
#include "app/game/Game.h"
#include "app/gameplay/GameplayManager.h"
#include "app/powerups/PowerUpManager.h"

namespace app {
namespace {

using framework::Product;
using testing::ElementsAre;
using testing::IsEmpty;

/// Notes, at each thing that the shop announces, what its listeners find of one product.
class ActivationTest : public EconomyTest {
protected:
    void SetUp() override {
        boot();
        // The returned listener keeps just the pointer to the step's name, which is enough because
        // the names are string literals.
        const auto noteAt = [this](const char* step) { return [this, step] { note(step); }; };
        subscriptions.add(store(), framework::EVENT_PROCESS_ACTIONS, noteAt("actions"));
        subscriptions.add(store(), framework::EVENT_REVERT_ACTIONS, noteAt("revert"));
        subscriptions.add(store(), framework::EVENT_PRODUCT_ACTIVATED, noteAt("activated"));
        subscriptions.add(store(), framework::EVENT_PRODUCT_DEACTIVATED, noteAt("deactivated"));
        subscriptions.add(store(), framework::EVENT_SAVE_CHANGED, noteAt("save"));
    }

    /// From now on the journal tells of `item`, and of what it gives by `given`.
    void watch(int id, std::function<bool()> given) {
        watched_ = &product(id);
        given_ = std::move(given);
        // Entries from before the call are dropped, so a test sees only what its next step
        // announces.
        journal.clear();
    }

    static bool upgraded() { return PowerUpManager::instance().getPowerUp(0)->upgrades().at(1).enabled; }
    static bool doubled() { return GameplayManager::instance().coinDoublerOn(); }

    std::vector<std::string> journal;

private:
    void note(const char* step) {
        // Until watch() has been called there is no product to look at and given_ is empty, so
        // calling it would throw. Announcements made before that are passed over.
        if (watched_) {
            journal.push_back(std::string(step) + (watched_->owned ? ": owned" : ": not owned") +
                              (given_() ? ", given" : ", not given"));
        }
    }

    platform::Subscriptions subscriptions;
    const Product* watched_ = nullptr;
    std::function<bool()> given_;
};

TEST_F(ActivationTest, ListenersFindTheProductOwnedAndItsEffectGivenBeforeTheSave) {
    // The doubler is owned first, so that the upgrade taken back below is not the last product
    // bought with real money. The false asks for no save.
    store().activateProduct(product(COIN_DOUBLER), false);
    watch(FIRST_UPGRADE, upgraded);
    store().activateProduct(product(FIRST_UPGRADE));
    EXPECT_THAT(journal,
                ElementsAre("actions: owned, given", "activated: owned, given", "save: owned, given"))
        << "a product is owned before its actions run, and its actions have run when its activation is told "
           "and when it is saved";

    watch(FIRST_UPGRADE, upgraded);
    // With the doubler still owned, the false is obeyed and the journal has no "save" entry.
    store().deactivateProduct(product(FIRST_UPGRADE), false);
    EXPECT_THAT(journal, ElementsAre("revert: not owned, not given", "deactivated: not owned, not given"))
        << "a product is no longer owned when its actions are taken back, and no save is asked for";

    watch(COIN_DOUBLER, doubled);
    store().deactivateProduct(product(COIN_DOUBLER), false);
    EXPECT_THAT(journal, ElementsAre("revert: not owned, not given", "deactivated: not owned, not given",
                                     "save: not owned, not given"))
        << "losing the last product bought with real money is saved, even unasked";
}

TEST_F(ActivationTest, SuppliesAndPacksAreNeverOwnedAndEverythingElseIsOwnedUntilTakenBack) {
    const std::set<int> supplies{ITEM_TYPE_CURRENCY_PACK, ITEM_TYPE_POWER_UP_CONSUMABLE, ITEM_TYPE_FREE_COINS,
                                 ITEM_TYPE_START_AHEAD_CONSUMABLE, ITEM_TYPE_REZKIT_CONSUMABLE};
    std::set<int> kinds;
    // Each product is activated and taken back before the next one, so a single pass covers both
    // directions for the whole list.
    for (Product& item : store().products()) {
        kinds.insert(item.type);
        store().activateProduct(item, false);
        EXPECT_EQ(item.owned, !supplies.contains(item.type))
            << "product " << item.id << " of type " << item.type << ": only supplies and packs stay unowned";
        store().deactivateProduct(item, false);
        EXPECT_FALSE(item.owned) << item.id;
    }
    // Without this the loop would also pass if a kind of supply were missing from the shop.
    // std::includes needs sorted ranges, which std::set provides.
    EXPECT_TRUE(std::includes(kinds.begin(), kinds.end(), supplies.begin(), supplies.end()))
        << "the shop sells every kind of supply";
}

TEST_F(ActivationTest, AResetTakesBackWhatEachOwnedProductGaveAndGivesNothingAgain) {
    store().activateProduct(product(FIRST_UPGRADE));
    // Collected in the order of the product list, which is the order that the reset must follow.
    std::vector<int> owned;
    for (const Product& item : store().products()) {
        if (item.owned) {
            owned.push_back(item.id);
        }
    }
    // Makes sure that the list holds more than the upgrade just bought, so that the test also
    // covers a product nobody had to buy.
    ASSERT_THAT(owned, testing::Contains(FIRST_PRICED_HERO - 1)) << "a hero that every player has";
    const auto idOf = [](const framework::GameActions& actions) {
        const auto& items = store().products();
        // The announcement carries only the actions, so the product is found by their address.
        // This works because the shop passes the product's own object, not a copy.
        return std::find_if(items.begin(), items.end(),
                            [&](const Product& item) { return &item.actions == &actions; })
            ->id;
    };
    std::vector<int> reverted;
    std::vector<int> given;
    platform::Subscriptions reset;
    reset.add(store(), framework::EVENT_REVERT_ACTIONS,
              [&](const framework::GameActions& actions) { reverted.push_back(idOf(actions)); });
    reset.add(store(), framework::EVENT_PROCESS_ACTIONS,
              [&](const framework::GameActions& actions) { given.push_back(idOf(actions)); });
    Game::instance().resetGame();

    EXPECT_EQ(reverted, owned)
        << "what every owned product gave is taken back, in id order, what every player "
           "has included";
    EXPECT_THAT(given, IsEmpty()) << "and nothing is given again";
    // Products owned by default end up owned even though their actions were taken back, and the
    // bought upgrade is gone.
    for (const Product& item : store().products()) {
        EXPECT_EQ(item.owned, item.defaultOwned) << item.id;
    }
}

} // namespace
} // namespace app
