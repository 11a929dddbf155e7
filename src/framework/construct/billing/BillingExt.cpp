/*
 * Holds what the store adaptors have in common. Public calls are checked against the supported and
 * ready flags and then passed to the subclass or the package. In the other direction, package
 * notifications are matched against the IAP table and sent on as billing events.
 */
#include "framework/construct/billing/BillingExt.h"

#include "framework/GameBase.h"
#include "framework/construct/Extensions.h"
#include "framework/construct/billing/Billing.h"
#include "platform/core/Reversed.h"
#include "platform/services/Services.h"

#include <utility>

namespace framework {

using platform::Sku;
using platform::StoreListings;
using platform::StorePackage;

BillingExt::BillingExt(StorePackage& package)
    : package_(package), billing_(GameBase::billing()), supported_(package.isSupported()) {
    StoreListings listings;
    for (const auto& [id, iap] : billing_.iaps()) {
        listings.push_back({iap.productId, iap.price, iap.priceText, iap.consumable});
    }
    // The services are given the table even when this store is not supported.
    services().listProducts(std::move(listings));
}

void BillingExt::start() {
    if (supported_) {
        connect();
    }
}

void BillingExt::fetchProductDetails() {
    // The flag is raised only if the store is supported, and it comes down again in the handlers
    // of listenForDetails(), on success or failure.
    if (supported_ && !std::exchange(updatingProducts_, true)) {
        package_.loadDetails(billing_.getIAPProductIdList());
    }
}

void BillingExt::purchaseItem(const IAP& iap) {
    if (ready_) {
        package_.purchase(iap.productId);
    }
}

void BillingExt::restorePurchases() {
    if (ready_) {
        restore();
    }
}

void BillingExt::finalize() {
    if (ready_) {
        disconnect();
    }
}

void BillingExt::relay(const SkuEvent& notification, const SkuEvent& event) {
    // The event is captured by reference, so it must outlive the subscription, as the constants in
    // the header do.
    listen(notification, [this, &event](const Sku& sku) { report(event, sku); });
}

void BillingExt::listenForDetails() {
    listen(StorePackage::DETAILS_FAILED, [this] { updatingProducts_ = false; });
    listen(StorePackage::DETAILS_LOADED, [this](const StoreListings& listings) {
        // Cleared first, so that a listener reached through onDetails() can already ask for prices
        // again.
        updatingProducts_ = false;
        onDetails(listings);
    });
}

void BillingExt::onDetails(const StoreListings& listings) {
    for (const auto& listing : platform::reversed(listings)) {
        if (IAP* iap = billing_.resolveIAP(listing.sku)) {
            iap->priceText = listing.priceText;
        }
    }
    dispatch(EVENT_BILLING_EXT_PRODUCT_DETAILS_UPDATED);
}

void BillingExt::report(const SkuEvent& event, const Sku& sku) {
    if (billing_.resolveIAP(sku)) {
        dispatch(event, sku);
    }
}

} // namespace framework
