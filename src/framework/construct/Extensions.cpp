/*
 * Starts the outside services with the build's accounts, tells them when the application is
 * activated or deactivated, and ends them. The started_ flags tie these phases together:
 * shouldStart sets one when a service starts, and the later phases touch only services whose flag
 * is set. Start-up may thus be repeated, and picks up just the services that could not run before.
 * Analytics events and the quit dialog also pass through here.
 */
#include "framework/construct/Extensions.h"

#include "extensions/AdColony.h"
#include "extensions/Scoreloop.h"
#include "framework/BuildConfig.h"
#include "framework/GameBase.h"
#include "framework/construct/ads/Ads.h"
#include "framework/construct/billing/Billing.h"
#include "framework/core/Forgeline.h"
#include "framework/core/TextManager.h"
#include "platform/data/Record.h"
#include "platform/runtime/Host.h"
#include "platform/services/AdNetworks.h"
#include "platform/services/Analytics.h"
#include "platform/services/GameCenter.h"
#include "platform/services/NativeAlert.h"
#include "platform/services/Services.h"
#include "platform/services/SocialNetworks.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace framework {
namespace {

// Text and not a number, because the alert hands its callback the pressed button as a string.
constexpr std::string_view QUIT_BUTTON = "1";

/// True the first time that it is asked about a service that can run, which then counts as started.
bool shouldStart(bool canRun, bool& started) {
    // The order of the operands matters: when canRun is false the exchange is skipped and the flag
    // stays false, which leaves the service another chance later.
    return canRun && !std::exchange(started, true);
}

// Version "1.2" becomes "version:1.2,store:google" for Google Play, while a store without a case
// sends plain "1.2".
std::string rewardVideoVersion(const BuildConfig& build) {
    switch (build.store) {
    case STORE_GOOGLE_PLAY: return "version:" + build.adColonyAppVersion + ",store:google";
    case STORE_AMAZON: return "version:" + build.adColonyAppVersion + ",store:amazon";
    default: return build.adColonyAppVersion;
    }
}

} // namespace

Extensions::Extensions(platform::Host& host, const BuildConfig& build)
    : host_(host), services_(host.services()), build_(build) {}

// Defined here, where the headers of both wrappers are included, because deleting the objects that
// the smart pointers own needs their complete types.
Extensions::~Extensions() = default;

// Looks for fragments in the lower-cased system name: "iPhone OS 7" passes through "ip" and "Linux
// 3.4" through "linux", while "Windows 7" fails.
bool Extensions::isRevMobSupported() const {
    std::string os = host_.device().os;
    std::transform(os.begin(), os.end(), os.begin(), [](unsigned char c) { return std::tolower(c); });
    return os.find("ip") != std::string::npos || os.find("linux") != std::string::npos;
}

void Extensions::initializeExtensions() {
    startAnalytics();
    startAdNetworks();
    startSocial();
    startLeaderboards();
    startRewardVideo();
    startOfferWall();
}

void Extensions::startAnalytics() {
    // Analytics has no support check, so only the flag can hold it back.
    if (!shouldStart(true, started_.analytics)) {
        return;
    }
    // The key is set before the session opens. On platforms other than Android and iOS the session
    // starts without one.
    if (build_.isAndroid()) {
        services_.analytics().setAndroidKey(build_.flurryAnalyticsApiKey);
    } else if (build_.isIos()) {
        services_.analytics().setIosKey(build_.flurryAnalyticsApiKey);
    }
    services_.analytics().startSession();
}

void Extensions::startAdNetworks() {
    if (shouldStart(services_.interstitials().isSupported(), started_.interstitials)) {
        services_.interstitials().start(build_.chartboostAppId, build_.chartboostAppSignature);
    }
    if (shouldStart(isRevMobSupported(), started_.fullScreenAds)) {
        services_.fullScreenAds().start(build_.revmobAppId, /*testingMode=*/false);
    }
}

void Extensions::startSocial() {
    if (shouldStart(services_.social().isSupported(), started_.social)) {
        services_.social().initFacebook(build_.facebookAppId);
    }
}

void Extensions::startLeaderboards() {
    // Other platforms leave scoreloop_ null, which is why the support check below tests the
    // pointer first.
    if (build_.isAndroid() && !scoreloop_) {
        scoreloop_ = std::make_unique<extensions::Scoreloop>(host_);
    }
    if (shouldStart(scoreloop_ && scoreloop_->isSupported(), started_.scoreloop)) {
        scoreloop_->initialize(build_.scoreloopGameId, build_.scoreloopGameSecret);
    }
    if (shouldStart(build_.isIos() && services_.gameCenter().isSupported(), started_.gameCenter)) {
        services_.gameCenter().initialize();
    }
}

void Extensions::startRewardVideo() {
    // The wrapper is created on every platform, since only an instance can tell whether it is
    // supported. A set rewardVideo flag therefore implies that adColony_ is not null, and the
    // later methods rely on that.
    if (!adColony_) {
        adColony_ = std::make_unique<extensions::AdColony>(host_);
    }
    if (shouldStart(adColony_->isSupported(), started_.rewardVideo)) {
        adColony_->initialize(rewardVideoVersion(build_), build_.adColonyAppId, build_.adColonyZone1Id,
                              build_.adColonyZone2Id);
    }
}

void Extensions::startOfferWall() {
    if (shouldStart(build_.isAndroid(), started_.offerWall)) {
        services_.offerWall().connect(build_.tapjoyAppId, build_.tapjoySecretKey);
    }
}

void Extensions::finalizeExtensions() {
    // Billing is not started by this class, and the game root that leads to it may already be
    // gone.
    if (GameBase::hasBilling()) {
        GameBase::billing().finalize();
    }
    // The flags stay set after this, so a later initializeExtensions does not restart what was
    // ended here.
    if (started_.social) {
        services_.social().dispose();
    }
    if (started_.scoreloop) {
        scoreloop_->finalize();
    }
    if (started_.gameCenter) {
        services_.gameCenter().dispose();
    }
    if (started_.rewardVideo) {
        adColony_->finalize();
    }
}

void Extensions::flurryLogEvent(std::string_view id) {
    services_.analytics().logEvent(id, {});
}

void Extensions::flurryLogEvent(std::string_view id, const platform::Json& data) {
    platform::Analytics::Parameters parameters;
    for (const auto& entry : data.items()) {
        const platform::Json& value = entry.value();
        // The argument to text() is the JSON spelling, "true" or "false", for a boolean and empty
        // for other values, so that a boolean has a text form to send.
        parameters[entry.key()] = platform::Record(value).text(value.is_boolean() ? value.dump() : "");
    }
    services_.analytics().logEvent(id, parameters);
}

// Reopens the analytics session and resumes the video extension, both halted by onAppDeactivated.
void Extensions::onAppActivated() {
    if (started_.analytics) {
        services_.analytics().startSession();
    }
    if (started_.rewardVideo) {
        adColony_->resume();
    }
    // An activation can arrive before the game root has its ads manager, and GameBase::ads() would
    // throw then.
    if (started_.offerWall && GameBase::hasAds()) {
        GameBase::ads().checkTapjoyPoints();
    }
}

void Extensions::onAppDeactivated() {
    if (started_.analytics) {
        services_.analytics().stopSession();
    }
    if (started_.rewardVideo) {
        adColony_->pause();
    }
}

void Extensions::showQuitConfirmationDialog() {
    // An open dialog blocks a second one, so repeated requests do not stack up.
    if (!build_.isAndroid() || !services_.alert().isSupported() || quitDialog_.active()) {
        return;
    }
    quitDialog_ = services_.alert().show(getText("exit.t0001"), getText("exit.t0002"),
                                         {getText("exit.t0003"), getText("exit.t0004")},
                                         [this](const std::string& button) {
                                             // Other buttons dispatch nothing, which leaves the
                                             // game running.
                                             if (button == QUIT_BUTTON) {
                                                 dispatch(EVENT_QUIT_APPLICATION_CONFIRMED);
                                             }
                                         });
}

// For code that holds no Host of its own; it goes through the Forgeline instance.
platform::Services& services() {
    return Forgeline::instance().host().services();
}

} // namespace framework
