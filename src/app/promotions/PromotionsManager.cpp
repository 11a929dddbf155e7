/*
 * Listens to screen changes and pushes an offer screen over the shop, the more window or the
 * results when a showing count or the time since the last offer calls for it. The answer comes
 * back as transition data when the offer screen starts to leave, and acceptance leads to a
 * purchase. Separately, it asks the advert network to cache its interstitials and logs failures.
 */
#include "app/promotions/PromotionsManager.h"

#include "app/Constants.h"
#include "app/store/StoreManager.h"
#include "framework/GameBase.h"
#include "framework/construct/Extensions.h"
#include "framework/core/Forgeline.h"
#include "framework/net/NetworkMonitor.h"
#include "framework/states/StateManager.h"
#include "platform/runtime/Host.h"
#include "platform/services/AdNetworks.h"
#include "platform/services/Services.h"

#include <nlohmann/json.hpp>

namespace app {

using framework::GameBase;
using framework::TransitionData;

namespace {

constexpr std::array INTERSTITIAL_LOCATIONS{"Main Menu", "Level End"};
constexpr std::string_view FLURRY_EVENT_CB_INT_FAILED_NET = "CB_INT_FAILED_NET";
constexpr std::string_view FLURRY_EVENT_CB_INT_FAILED_NO_NET = "CB_INT_FAILED_NO_NET";

/// Logs the event for the screen that the offer lies over; none for the more window alone.
void logByPlace(std::string_view overLevelEnd, std::string_view overShop) {
    // The offer lies on top by then, so this searches the stack and not just the current screen.
    // The results win if both are stacked.
    if (GameBase::states().isStateStacked(GAME_STATE_LEVEL_END)) {
        GameBase::extensions().flurryLogEvent(overLevelEnd);
    } else if (GameBase::states().isStateStacked(GAME_STATE_SHOP)) {
        GameBase::extensions().flurryLogEvent(overShop);
    }
}

void buyIfAccepted(const TransitionData& transition) {
    // The data of other screens' transitions is not looked at, so only the offer screen can
    // trigger the purchase.
    if (transition.fromId() == GAME_STATE_SPECIAL_PROMOTION && transition.data["purchase"].boolean()) {
        StoreManager::instance().purchase(PROMO_PRODUCT_ID);
        logByPlace(FLURRY_EVENT_PROMO_PACK_PURCHASE_SELECTED_LEVEL_END,
                   FLURRY_EVENT_PROMO_PACK_PURCHASE_SELECTED_SHOP);
    }
}

void logFailedInterstitial() {
    // Tells a failure despite a connection from one without, going by the network state when the
    // event arrives.
    GameBase::extensions().flurryLogEvent(framework::NetworkMonitor::instance().networkAvailable()
                                              ? FLURRY_EVENT_CB_INT_FAILED_NET
                                              : FLURRY_EVENT_CB_INT_FAILED_NO_NET);
}

} // namespace

void PromotionsManager::init() {
    subscriptions_.add(GameBase::states(), framework::EVENT_ENTER_FINISHED,
                       [this](const TransitionData& transition) { onEnterFinished(transition); });
    subscriptions_.add(GameBase::states(), framework::EVENT_EXIT_STARTED, buyIfAccepted);
    cacheInterstitials();
}

void PromotionsManager::writeSave(platform::Json& save) const {
    save["promotions"] = {{"adsRemoved", adsRemoved()}};
}

void PromotionsManager::cacheInterstitials() {
    platform::Interstitials& network = framework::services().interstitials();
    if (!network.isSupported()) {
        return;
    }
    // Subscribed before the first request, so that a failure reported during the request is logged
    // too.
    subscriptions_.add(network, platform::EVENT_INTERSTITIAL_FAILED, logFailedInterstitial);
    for (const char* location : INTERSTITIAL_LOCATIONS) {
        // Only locations without a cached advert are requested.
        if (!network.hasCached(location)) {
            network.cache(location);
        }
    }
}

void PromotionsManager::onEnterFinished(const TransitionData& transition) {
    const std::string_view state = transition.toId();
    if (state == GAME_STATE_SHOP || state == GAME_STATE_MORE) {
        // The shop and the more window share one count. It rises at every showing, offer or not,
        // and the comparison matches the second showing alone, so later ones depend on the time.
        considerOffer(++shopShows_ == MANDATORY_SHOP_SHOW_PROMO_PACK_SUGGESTION);
    } else if (state == GAME_STATE_LEVEL_END) {
        considerOffer(++levelEndShows_ == MANDATORY_LEVEL_END_SHOW_PROMO_PACK_SUGGESTION);
    }
}

void PromotionsManager::considerOffer(bool mandatory) {
    // Null if the store does not list the pack, in which case no offer is made.
    const framework::Product* pack = StoreManager::instance().products().find(PROMO_PRODUCT_ID);
    const double now = framework::Forgeline::instance().host().timer();
    const bool due =
        mandatory || now - lastSuggestionTime_ >= MIN_TIME_INTERVAL_BETWEEN_PROMO_PACK_SUGGESTIONS;
    if (pack && !pack->owned && due) {
        GameBase::states().pushState(GAME_STATE_SPECIAL_PROMOTION);
        // Only an offer really shown restarts the interval, and a mandatory one does so as well.
        lastSuggestionTime_ = now;
        logByPlace(FLURRY_EVENT_PROMO_PACK_SHOWN_LEVEL_END, FLURRY_EVENT_PROMO_PACK_SHOWN_SHOP);
    }
}

} // namespace app
