#pragma once

#include "framework/construct/billing/BillingExt.h"

namespace framework {

/// Google Play, where the inventory is the only proof of a purchase. Each time it is loaded, every consumable
/// in it is consumed and only then reported, and everything else in it is reported again.
class GooglePlayBillingExt final : public BillingExt {
public:
    GooglePlayBillingExt();

private:
    void connect() override;
    void restore() override;
    void disconnect() override;
    void onDetails(const platform::StoreListings& listings) override;
    void onInventory(const platform::Skus& owned);
};

} // namespace framework
