#pragma once

#include "framework/construct/billing/Billing.h"
#include "platform/core/Singleton.h"

namespace app {

/// The game's billing, connected to the store that the build is for.
class BillingManager final : public framework::Billing, public platform::Singleton<BillingManager> {
private:
    std::unique_ptr<framework::BillingExt> createBillingExt() override;
};

} // namespace app
