#pragma once

#include "platform/services/Stores.h"

namespace framework {

class Billing;
struct IAP;

/// Prices may be fetched from now on.
inline constexpr platform::Event<> EVENT_BILLING_EXT_READY{"EVENT_BILLING_EXT_READY"};
inline constexpr platform::Event<> EVENT_BILLING_EXT_PRODUCT_DETAILS_UPDATED{
    "EVENT_BILLING_EXT_PRODUCT_DETAILS_UPDATED"};
inline constexpr platform::Event<> EVENT_BILLING_EXT_RESTORE_FAILED{"EVENT_BILLING_EXT_RESTORE_FAILED"};

using SkuEvent = platform::Event<const platform::Sku&>;

inline constexpr SkuEvent EVENT_BILLING_EXT_PURCHASE_SUCCEEDED{"EVENT_BILLING_EXT_PURCHASE_SUCCEEDED"};
inline constexpr SkuEvent EVENT_BILLING_EXT_PURCHASE_FAILED{"EVENT_BILLING_EXT_PURCHASE_FAILED"};
inline constexpr SkuEvent EVENT_BILLING_EXT_PURCHASE_CANCELLED{"EVENT_BILLING_EXT_PURCHASE_CANCELLED"};
inline constexpr SkuEvent EVENT_BILLING_EXT_PURCHASE_REFUNDED{"EVENT_BILLING_EXT_PURCHASE_REFUNDED"};

/// The adaptor to a store. Whichever it is, the billing manager sees these operations and the seven events
/// above. Make it once the IAP table has been read.
class BillingExt : public platform::EventDispatcher {
public:
    bool isReady() const { return ready_; }
    bool isSupported() const { return supported_; }

    void start();
    /// Writes the store's prices into the IAP table. Does nothing while an earlier request is under way.
    void fetchProductDetails();
    /// These two are dropped, with no answer, until the adaptor is ready.
    void purchaseItem(const IAP& iap);
    void restorePurchases();
    void finalize();

protected:
    explicit BillingExt(platform::StorePackage& package);

    virtual void connect() = 0;
    virtual void restore() = 0;
    virtual void disconnect() {}

    Billing& billing() const { return billing_; }
    void setReady(bool ready) { ready_ = ready; }
    void withdrawSupport() { ready_ = supported_ = false; }

    template <typename... Payload, typename Handler>
    void listen(const platform::Event<Payload...>& notification, Handler handler) {
        subscriptions_.add(package_, notification, std::move(handler));
    }
    /// Sends `event` whenever the package sends `notification`.
    void relay(const SkuEvent& notification, const SkuEvent& event);

    void listenForDetails();
    /// Takes the price texts, and sends EVENT_BILLING_EXT_PRODUCT_DETAILS_UPDATED.
    virtual void onDetails(const platform::StoreListings& listings);
    /// Sends nothing for a SKU that the IAP table does not know.
    void report(const SkuEvent& event, const platform::Sku& sku);

private:
    platform::StorePackage& package_;
    Billing& billing_;
    bool ready_ = false;
    bool supported_;
    bool updatingProducts_ = false;
    platform::Subscriptions subscriptions_;
};

} // namespace framework
