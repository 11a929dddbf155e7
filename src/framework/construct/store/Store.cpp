/*
 * Keeps which products are owned and turns purchases, refunds and erasure into actions for the
 * rest of the game. purchase only hands the product to Billing; the grant follows when Billing
 * sends EVENT_PRODUCT_PURCHASED, which leads through onProductPurchased to activateProduct.
 * Ownership changes before the events go out, and the save event comes after the actions.
 * Repeatable types are kept out of the owned flag by setOwned, so they can be bought again.
 */
#include "framework/construct/store/Store.h"

#include "framework/GameBase.h"
#include "framework/GameConstants.h"
#include "framework/construct/Extensions.h"
#include "framework/construct/ads/Ads.h"
#include "framework/construct/billing/Billing.h"
#include "framework/util/Util.h"

#include <nlohmann/json.hpp>

namespace framework {

namespace {

// Analytics hears of balances only in steps of this size.
constexpr int STANDARD_CURRENCY_STEP = 500;
constexpr int PREMIUM_CURRENCY_STEP = 250;

// Called after activateProduct, so the balances can already include what the product's actions
// changed.
void logPurchase(const Product& product) {
    const Billing& billing = GameBase::billing();
    GameBase::extensions().flurryLogEvent(
        FLURRY_EVENT_PRODUCT_PURCHASED,
        {{"id", product.id},
         {"name", product.title()},
         {"standardCurrency", roundUpNearest(billing.standardCurrencyCredits(), STANDARD_CURRENCY_STEP)},
         {"premiumCurrency", roundUpNearest(billing.premiumCurrencyCredits(), PREMIUM_CURRENCY_STEP)}});
}

} // namespace

void Store::init(platform::Record config) {
    // The products have to be read before the list is built on them and before Billing can report
    // one.
    products_.readProducts(config["store"]["products"]);
    listData_.build(*this, products_);

    Billing& billing = GameBase::billing();
    subscriptions_.add(billing, EVENT_IAP_UPDATED, [this] { listData_.update(); });
    subscriptions_.add(billing, EVENT_PRODUCT_PURCHASED,
                       [this](Product& product) { onProductPurchased(product); });
    subscriptions_.add(billing, EVENT_PRODUCT_REFUNDED,
                       [this](Product& product) { deactivateProduct(product); });
}

void Store::purchase(int id) {
    if (Product* product = products_.find(id); product && !product->owned) {
        GameBase::billing().purchaseItem(*product);
    }
}

void Store::activateProduct(Product& product, bool save) {
    // Does not ask whether the product is owned already: a second call dispatches the actions
    // again, so callers check first, as onProductPurchased does.
    setOwned(product, true);
    dispatch(EVENT_PROCESS_ACTIONS, product.actions);
    dispatch(EVENT_PRODUCT_ACTIVATED, product);
    announceChange(save);
}

void Store::deactivateProduct(Product& product, bool save) {
    setOwned(product, false);
    dispatch(EVENT_REVERT_ACTIONS, product.actions);
    dispatch(EVENT_PRODUCT_DEACTIVATED, product);
    announceChange(save);
}

ListCollection* Store::getListCollection(std::string_view category) {
    return listData_.listCollection(category);
}

void Store::actionTriggered(int id) {
    const Product* product = products_.find(id);
    if (!product) {
        return;
    }
    // Tested before the cost, so free coins go to the ads whatever cost they carry. Another
    // product with a cost of 0 does nothing here.
    if (product->type == ITEM_TYPE_FREE_COINS) {
        GameBase::ads().process(id);
    } else if (product->cost != 0) {
        purchase(id);
    }
}

void Store::readSave(platform::Record save) {
    for (const platform::Record entry : save["store"]["products"].items()) {
        if (Product* product = products_.find(entry["id"].integer(Product::NONE))) {
            // Restores the flag without dispatching actions, so loading does not grant a product
            // again. A repeatable type ignores the saved value.
            setOwned(*product, entry["owned"].boolean(product->owned));
        }
    }
    listData_.check();
}

void Store::writeSave(platform::Json& save) const {
    auto entries = platform::Json::array();
    // Unowned products are written as well; otherwise one that is owned by default but was
    // deactivated would come back as owned on the next load.
    for (const Product& product : products_) {
        entries.push_back({{"id", product.id}, {"owned", product.owned}});
    }
    save["store"] = {{"products", std::move(entries)}};
}

void Store::erase() {
    for (Product& product : products_) {
        // The actions are reverted while the flag still tells what was owned. A bought product
        // that is not owned by default then ends as unowned.
        if (product.owned) {
            dispatch(EVENT_REVERT_ACTIONS, product.actions);
        }
        product.owned = product.defaultOwned;
    }
    listData_.check();
}

bool Store::isRepeatable(int type) const {
    return type == ITEM_TYPE_CURRENCY_PACK || type == ITEM_TYPE_FREE_COINS;
}

void Store::onProductPurchased(Product& product) {
    // Stores report what the player owns again and again.
    if (product.owned) {
        return;
    }
    // A repeatable type is not marked as owned by this, so its next purchase passes the check
    // above and is granted too.
    activateProduct(product);
    logPurchase(product);
    onPurchaseCompleted();
}

void Store::setOwned(Product& product, bool owned) const {
    if (!isRepeatable(product.type)) {
        product.owned = owned;
    }
}

void Store::announceChange(bool save) {
    // Without save the list is still refreshed, and saving is left to the caller.
    if (save) {
        dispatch(EVENT_SAVE_CHANGED);
    }
    listData_.update();
}

} // namespace framework
