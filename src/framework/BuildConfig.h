#pragma once

#include "framework/GameConstants.h"

#include <array>
#include <string>

namespace framework {

/// What one build of the game is: its platform and store, and its accounts with the outside services.
///
/// A setting that the platform has no use for is empty. Keys, secrets and signatures are never logged.
struct BuildConfig {
    int platform = PLATFORM_ANDROID;
    int store = STORE_GOOGLE_PLAY;
    std::string version;
    std::string packageId;
    /// Keys the data manifest and the save's hash, and nothing else.
    std::string cKey;
    std::string reachabilityUrl;

    std::string appId;
    std::string googlePlayBillingPublicKey;
    std::string storeAppUrl;
    std::string storeFacebookPostImageUrl;
    std::string moreGamesAppId;
    /// With two placeholders: `moreGamesAppId`, and a number that defeats caches.
    std::string moreGamesUrl;
    std::string moreGamesBrowserUrl;
    std::string rateUrl;
    /// By store code.
    std::array<std::string, 3> mobileUpsellUrls;

    std::string facebookAppId;
    std::string chartboostAppId;
    std::string chartboostAppSignature;
    std::string revmobAppId;
    std::string flurryAnalyticsApiKey;
    std::string scoreloopGameId;
    std::string scoreloopGameSecret;
    std::string adColonyAppId;
    std::string adColonyZone1Id;
    std::string adColonyZone2Id;
    std::string adColonyAppVersion;
    std::string tapjoyAppId;
    std::string tapjoySecretKey;

    bool isAndroid() const { return platform == PLATFORM_ANDROID; }
    bool isIos() const { return platform == PLATFORM_IOS; }
    bool isBrowser() const { return platform == PLATFORM_BROWSER; }

    /// Throws when the package id does not suit the store.
    void check() const;
};

/// The running build.
const BuildConfig& build();

} // namespace framework
