#pragma once

#include "framework/construct/billing/BillingExt.h"

namespace framework {

/// The App Store. It is ready to sell only once the prices have arrived, and it reports no refunds.
class AppleBillingExt final : public BillingExt {
public:
    AppleBillingExt();

private:
    void connect() override;
    void restore() override;
    void disconnect() override;
    void onDetails(const platform::StoreListings& listings) override;
};

} // namespace framework
