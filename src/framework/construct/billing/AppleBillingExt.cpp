/*
 * Connects the App Store to the common billing events. Connecting only sets off the price request;
 * the answer to it, in onDetails(), is what opens the way for purchases and restores.
 */
#include "framework/construct/billing/AppleBillingExt.h"

#include "framework/GameBase.h"
#include "framework/GameConstants.h"
#include "framework/construct/Extensions.h"
#include "framework/construct/billing/Billing.h"
#include "platform/core/Reversed.h"
#include "platform/services/Services.h"

namespace framework {

using platform::AppStore;

AppleBillingExt::AppleBillingExt() : BillingExt(services().appStore()) {
    // Where payments are not allowed nothing is subscribed, so onDetails() never runs and the
    // adaptor never becomes ready.
    if (!isSupported() || !services().appStore().canMakePurchases()) {
        return;
    }
    listenForDetails();
    relay(AppStore::PURCHASE_SUCCEEDED, EVENT_BILLING_EXT_PURCHASE_SUCCEEDED);
    relay(AppStore::PURCHASE_CANCELLED, EVENT_BILLING_EXT_PURCHASE_CANCELLED);
    relay(AppStore::PURCHASE_FAILED, EVENT_BILLING_EXT_PURCHASE_FAILED);
    listen(AppStore::TRANSACTIONS_RESTORED,
           [] { GameBase::extensions().flurryLogEvent(FLURRY_EVENT_IN_APPS_RESTORED); });
    listen(AppStore::RESTORE_FAILED, [this] { dispatch(EVENT_BILLING_EXT_RESTORE_FAILED); });
}

void AppleBillingExt::connect() {
    dispatch(EVENT_BILLING_EXT_READY);
}

void AppleBillingExt::restore() {
    services().appStore().restoreTransactions();
}

void AppleBillingExt::disconnect() {
    services().appStore().dispose();
}

void AppleBillingExt::onDetails(const platform::StoreListings& listings) {
    setReady(true);
    for (const auto& listing : platform::reversed(listings)) {
        if (IAP* iap = billing().resolveIAP(listing.sku)) {
            // The base class takes over only the price text, so the number is stored here. It must
            // happen before the base call, which tells listeners that the prices are updated.
            iap->price = listing.price;
        }
    }
    BillingExt::onDetails(listings);
}

} // namespace framework
