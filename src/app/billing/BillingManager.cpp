/*
 * Chooses the billing backend from the build's store code: Apple and Amazon have their own, and
 * any other code, even an unknown one, gets Google Play billing instead of an error.
 */
#include "app/billing/BillingManager.h"

#include "app/Constants.h"
#include "framework/BuildConfig.h"
#include "framework/construct/billing/AmazonBillingExt.h"
#include "framework/construct/billing/AppleBillingExt.h"
#include "framework/construct/billing/GooglePlayBillingExt.h"

namespace app {

std::unique_ptr<framework::BillingExt> BillingManager::createBillingExt() {
    switch (framework::build().store) {
    case STORE_APPLE_APP_STORE: return std::make_unique<framework::AppleBillingExt>();
    case STORE_AMAZON: return std::make_unique<framework::AmazonBillingExt>();
    default: return std::make_unique<framework::GooglePlayBillingExt>();
    }
}

} // namespace app
