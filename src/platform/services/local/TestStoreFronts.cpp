/*
 * Turns the calls of three store packages into operations on the shared test store and reports the
 * results as each package's own events. The packages differ mainly in what they do with a SKU that
 * is already owned and in whether a consumable is used up on delivery. Results are sent through
 * the store's later, settle or sell.
 */
#include "platform/services/local/TestStoreFronts.h"

namespace platform {

void TestAppStore::restoreTransactions() {
    const auto restore = [this] {
        for (const Sku& sku : store().owned()) {
            dispatch(PURCHASE_SUCCEEDED, sku);
        }
        dispatch(TRANSACTIONS_RESTORED);
    };
    answer(restore, RESTORE_FAILED);
}

void TestGooglePlay::startService(std::string_view) {
    answer([this] { dispatch(SERVICE_READY); }, SERVICE_NOT_SUPPORTED);
}

void TestGooglePlay::purchase(const Sku& sku) {
    if (store().owns(sku)) {
        reportLater(PURCHASE_FAILED, sku);
    } else {
        // Passing false keeps even a consumable owned, so buying it again fails until consume has
        // removed it.
        sell(sku, false, PURCHASE_FAILED);
    }
}

void TestGooglePlay::loadInventory() {
    answer([this] { dispatch(INVENTORY_LOADED, store().owned()); }, INVENTORY_FAILED);
}

void TestGooglePlay::consume(const Sku& sku) {
    store().settle([this, sku](Outcome outcome) {
        // The outcome is tested first, so a refused request leaves the SKU owned.
        dispatch(outcome == Outcome::SUCCEEDED && store().consume(sku) ? CONSUME_SUCCEEDED : CONSUME_FAILED,
                 sku);
    });
}

void TestAmazonStore::open() {
    store().later([this] { dispatch(SDK_AVAILABLE); });
}

void TestAmazonStore::purchase(const Sku& sku) {
    if (!store().find(sku)) {
        reportLater(SKU_INVALID, sku);
    } else if (store().owns(sku)) {
        reportLater(ALREADY_ENTITLED, sku);
    } else {
        sell(sku, true, PURCHASE_FAILED);
    }
}

void TestAmazonStore::restoreTransactions() {
    answer([this] { dispatch(PURCHASES_UPDATED, {store().takeRefunds(), store().owned()}); }, UPDATES_FAILED);
}

} // namespace platform
