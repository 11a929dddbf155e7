/*
 * Asks the host to open the upsell address that the build configuration lists under store_.
 */
#include "app/screens/actions/ActionGetMobile.h"

#include "framework/BuildConfig.h"
#include "framework/core/Forgeline.h"
#include "platform/runtime/Host.h"

namespace app {

void ActionGetMobile::doAction() {
    framework::Forgeline::instance().host().openUrl(framework::build().mobileUpsellUrls.at(store_));
}

} // namespace app
