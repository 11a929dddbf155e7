/*
 * Connects Google Play to the common billing events. A finished purchase, a failed one and the
 * arrival of prices each load the inventory, and onInventory() decides what happens to every item
 * in it.
 */
#include "framework/construct/billing/GooglePlayBillingExt.h"

#include "framework/BuildConfig.h"
#include "framework/construct/Extensions.h"
#include "framework/construct/billing/Billing.h"
#include "platform/core/Reversed.h"
#include "platform/services/Services.h"

namespace framework {

using platform::GooglePlay;
using platform::Sku;
using platform::Skus;

GooglePlayBillingExt::GooglePlayBillingExt() : BillingExt(services().googlePlay()) {
    if (!isSupported()) {
        return;
    }
    listen(GooglePlay::SERVICE_READY, [this] {
        setReady(true);
        dispatch(EVENT_BILLING_EXT_READY);
    });
    // From then on starting, fetching, buying, restoring and finalizing all do nothing.
    listen(GooglePlay::SERVICE_NOT_SUPPORTED, [this] { withdrawSupport(); });
    listenForDetails();
    // Not reported yet: the success event follows from the inventory, or for a consumable from
    // CONSUME_SUCCEEDED.
    listen(GooglePlay::PURCHASE_SUCCEEDED, [this] { restore(); });
    listen(GooglePlay::PURCHASE_FAILED, [this](const Sku& sku) {
        // It may have failed because an earlier one of the same was never consumed.
        restore();
        report(EVENT_BILLING_EXT_PURCHASE_FAILED, sku);
    });
    listen(GooglePlay::INVENTORY_LOADED, [this](const Skus& owned) { onInventory(owned); });
    relay(GooglePlay::CONSUME_SUCCEEDED, EVENT_BILLING_EXT_PURCHASE_SUCCEEDED);
}

void GooglePlayBillingExt::connect() {
    services().googlePlay().startService(build().googlePlayBillingPublicKey);
}

void GooglePlayBillingExt::restore() {
    services().googlePlay().loadInventory();
}

void GooglePlayBillingExt::disconnect() {
    services().googlePlay().stopService();
}

void GooglePlayBillingExt::onDetails(const platform::StoreListings& listings) {
    BillingExt::onDetails(listings);
    // Also picks up purchases that an earlier session left unconsumed.
    restore();
}

void GooglePlayBillingExt::onInventory(const Skus& owned) {
    for (const Sku& sku : platform::reversed(owned)) {
        // With a consumable and a permanent item owned, the first is sent to be consumed and the
        // second is reported at once. A SKU missing from the table takes the else branch, where
        // report() drops it.
        if (const IAP* iap = billing().resolveIAP(sku); iap && iap->consumable) {
            services().googlePlay().consume(sku);
        } else {
            report(EVENT_BILLING_EXT_PURCHASE_SUCCEEDED, sku);
        }
    }
}

} // namespace framework
