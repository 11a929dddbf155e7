#pragma once

#include "framework/construct/billing/BillingExt.h"

namespace framework {

/// Amazon's store, the only one that reports refunds.
class AmazonBillingExt final : public BillingExt {
public:
    AmazonBillingExt();

private:
    void connect() override;
    void restore() override;
    void onUpdates(const platform::AmazonStore::Updates& updates);
};

} // namespace framework
