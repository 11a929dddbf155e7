/*
 * Turns watched videos and offer-wall points into coins. After init() the work is driven by events
 * from the state machine, the video service and, on Android, the offer wall. Both sources end in
 * pay(), which credits the billing manager, asks for a save and may open a notice; fillNotice()
 * then writes the sum into that notice. The opening and closing events share one flag that
 * remembers whether the sound has to come back.
 */
#include "framework/construct/ads/Ads.h"

#include "extensions/AdColony.h"
#include "framework/BuildConfig.h"
#include "framework/GameBase.h"
#include "framework/construct/Extensions.h"
#include "framework/construct/billing/Billing.h"
#include "framework/core/AudioManager.h"
#include "framework/core/StorageManager.h"
#include "framework/states/GameState.h"
#include "framework/states/StateManager.h"
#include "framework/util/Util.h"
#include "platform/data/Format.h"
#include "platform/services/AdNetworks.h"
#include "platform/services/Services.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace framework {

using extensions::AdColony;
using extensions::AdColonyEvent;

void Ads::init() {
    subscriptions_.add(GameBase::states(), EVENT_ENTER_STARTED,
                       [this](const TransitionData& transition) { fillNotice(transition); });
    listenToVideos();
    // Elsewhere offerWall_ stays null, which turns showOfferWall() and checkTapjoyPoints() into
    // no-ops.
    if (build().isAndroid()) {
        offerWall_ = &services().offerWall();
        listenToOfferWall();
    }
}

void Ads::listenToVideos() {
    AdColony& videos = AdColony::instance();
    subscriptions_.add(videos, AdColonyEvent::VIDEO_AD_NOT_READY,
                       [] { GameBase::states().pushState(GAME_STATE_CONTENT_NOT_AVAILABLE); });
    subscriptions_.add(videos, AdColonyEvent::VIDEO_AD_STARTED, [this] { muteAudio(); });
    subscriptions_.add(videos, AdColonyEvent::VIDEO_AD_FINISHED, [this] {
        pay(AdColony::instance().getV4VCAmount(build().adColonyZone1Id));
        restoreAudio();
    });
}

void Ads::listenToOfferWall() {
    subscriptions_.add(*offerWall_, platform::EVENT_OFFER_WALL_OPENING, [this] { muteAudio(); });
    subscriptions_.add(*offerWall_, platform::EVENT_OFFER_WALL_CLOSED, [this] { restoreAudio(); });
    subscriptions_.add(*offerWall_, platform::EVENT_POINTS_BALANCE,
                       [this](int points) { payForPoints(points); });
    subscriptions_.add(*offerWall_, platform::EVENT_POINTS_EARNED, [this](const std::string& points) {
        // This event carries its points as text, so they are wrapped in a JSON value and read back
        // as a whole number.
        payForPoints(platform::Record(platform::Json(points)).integer());
    });
}

void Ads::showVideo() {
    AdColony::instance().showVideoAd(build().adColonyZone1Id);
}

void Ads::showOfferWall() {
    if (offerWall_) {
        offerWall_->showOffers();
    }
}

void Ads::checkTapjoyPoints() {
    if (offerWall_) {
        offerWall_->requestBalance();
    }
}

void Ads::muteAudio() {
    // A second advert that opens before the first has closed must not take our own silence for the player's.
    enableAudioAfterAd_ = enableAudioAfterAd_ || AudioManager::instance().audioEnabled();
    AudioManager::instance().disableAudio();
}

void Ads::restoreAudio() {
    // A player who had the sound off keeps it off, since the flag was never raised. Reading it
    // also clears it, so a second closing event changes nothing.
    if (std::exchange(enableAudioAfterAd_, false)) {
        AudioManager::instance().enableAudio();
    }
}

// Reached only from the offer wall's own events, so offerWall_ is set here. A balance of 0 pays
// nothing and spends nothing.
void Ads::payForPoints(int points) {
    if (points > 0) {
        pay(points);
        // The wall forgets the points at once, so the coins cannot wait for the end of the frame.
        StorageManager::instance().flushStorage();
        offerWall_->spendPoints(points);
    }
}

void Ads::pay(int coins) {
    if (coins <= 0) {
        return;
    }
    GameBase::billing().addCredits(STANDARD_GAME_CURRENCY, coins);
    dispatch(EVENT_SAVE_CHANGED);
    // Elsewhere the coins are added without a notice. The sum is stored before the push because
    // fillNotice() reads it as the new state starts to enter.
    if (GameBase::states().currentStateId() == GAME_STATE_MORE) {
        pendingFeedbackReward_ = coins;
        GameBase::states().pushState(GAME_STATE_REWARD_AD_OPT_IN);
    }
}

void Ads::fillNotice(const TransitionData& transition) {
    if (transition.toId() != GAME_STATE_REWARD_AD_OPT_IN) {
        return;
    }
    if (auto* notice = windowOf<BaseConfirmationWindow>(GAME_STATE_REWARD_AD_OPT_IN)) {
        // The window's present message serves as the pattern into which the sum is put.
        notice->setMessage(platform::format(notice->message(), formatInt(pendingFeedbackReward_)));
    }
    pendingFeedbackReward_ = 0;
}

} // namespace framework
