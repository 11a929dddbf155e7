/*
 * Connects Amazon's store to the common billing events. Single purchases are relayed as they come,
 * while a batch of updates is split into refunds and purchases.
 */
#include "framework/construct/billing/AmazonBillingExt.h"

#include "framework/construct/Extensions.h"
#include "platform/core/Reversed.h"
#include "platform/services/Services.h"

namespace framework {

using platform::AmazonStore;
using platform::Sku;

AmazonBillingExt::AmazonBillingExt() : BillingExt(services().amazonStore()) {
    if (!isSupported()) {
        return;
    }
    listenForDetails();
    relay(AmazonStore::PURCHASE_SUCCEEDED, EVENT_BILLING_EXT_PURCHASE_SUCCEEDED);
    relay(AmazonStore::PURCHASE_FAILED, EVENT_BILLING_EXT_PURCHASE_FAILED);
    listen(AmazonStore::PURCHASES_UPDATED,
           [this](const AmazonStore::Updates& updates) { onUpdates(updates); });
}

void AmazonBillingExt::connect() {
    // Subscribed before open(), so that the store's answer finds a listener however soon it comes.
    listen(AmazonStore::SDK_AVAILABLE, [this] {
        setReady(true);
        dispatch(EVENT_BILLING_EXT_READY);
    });
    services().amazonStore().open();
}

void AmazonBillingExt::restore() {
    services().amazonStore().restoreTransactions();
}

void AmazonBillingExt::onUpdates(const AmazonStore::Updates& updates) {
    // Refunds go out before receipts, so a SKU that is in both lists ends up as purchased. Each
    // list is walked from its end.
    for (const Sku& sku : platform::reversed(updates.revoked)) {
        report(EVENT_BILLING_EXT_PURCHASE_REFUNDED, sku);
    }
    for (const Sku& sku : platform::reversed(updates.receipts)) {
        report(EVENT_BILLING_EXT_PURCHASE_SUCCEEDED, sku);
    }
}

} // namespace framework
