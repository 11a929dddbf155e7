/*
 * Assembles the build configuration for one platform and store from the generated settings.
 * Addresses and most accounts are looked up by store code, while a few services are keyed by
 * platform code, so both codes have to be set in the configuration before setAddresses and
 * setAccounts read them. A missing table entry becomes an empty string, but a store without a
 * folder name is an error.
 */
#include "app/BuildSettings.h"

#include "GeneratedSettings.h"
#include "platform/data/Format.h"

#include <span>

namespace app {
namespace {

// Indexed by store code, so the order matters: code 2 gives "android_amazon".
constexpr std::array STORE_FOLDERS{"android_google_play", "ios_apple_app_store", "android_amazon"};

/// Empty where the table has no entry for the code.
std::string entry(std::span<const std::string_view> table, int code) {
    // The cast turns a negative code into a huge number, so this one comparison covers both ends
    // of the table.
    return static_cast<std::size_t>(code) < table.size() ? std::string(table[code]) : std::string();
}

void setAddresses(framework::BuildConfig& config) {
    // Unlike entry, at() throws std::out_of_range for a code outside the list, so no configuration
    // is returned for such a store.
    const char* folder = STORE_FOLDERS.at(config.store);
    config.reachabilityUrl = settings::REACHABILITY_URL;
    config.storeAppUrl = entry(settings::STORE_APP_URLS, config.store);
    config.rateUrl = entry(settings::RATE_URLS, config.store);
    config.storeFacebookPostImageUrl =
        platform::format("%s/projects/graveshaft/%s/facebook/icon_128x128.jpg", settings::WEB_SITE, folder);
    config.moreGamesAppId = "graveshaft";
    // The query is appended after formatting so that its two "%s" stay in the stored address, to
    // be filled in later. Inside the format string they would count as arguments of this call.
    config.moreGamesUrl =
        platform::format("%s/projects/moregames/%s/moregames.html", settings::WEB_SITE, folder) +
        "?app_id=%s&twrel=%s";
    config.moreGamesBrowserUrl = settings::MORE_GAMES_BROWSER_URL;
    // Takes the addresses of every store slot and not just the build's own. Slots beyond the end
    // of the table are left empty.
    for (int store = 0; store < std::ssize(config.mobileUpsellUrls); ++store) {
        config.mobileUpsellUrls[store] = entry(settings::MOBILE_USPELL_URLS, store);
    }
}

void setAccounts(framework::BuildConfig& config) {
    config.googlePlayBillingPublicKey = settings::GOOGLE_PLAY_BILLING_PUBLIC_KEY;
    config.facebookAppId = settings::FACEBOOK_APP_ID;
    config.adColonyAppVersion = "1.0";

    config.appId = entry(settings::APP_IDS, config.store);
    config.chartboostAppId = entry(settings::CHARTBOOST_APP_IDS, config.store);
    config.chartboostAppSignature = entry(settings::CHARTBOOST_APP_SIGNATURES, config.store);
    config.revmobAppId = entry(settings::REVMOB_APP_IDS, config.store);
    config.flurryAnalyticsApiKey = entry(settings::FLURRY_ANALYTICS_API_KEYS, config.store);

    // From here on the tables are indexed by platform and no longer by store, so two stores on one
    // platform share these accounts.
    config.scoreloopGameId = entry(settings::SCORELOOP_GAME_IDS, config.platform);
    config.scoreloopGameSecret = entry(settings::SCORELOOP_GAME_SECRETS, config.platform);
    config.adColonyAppId = entry(settings::AD_COLONY_APP_IDS, config.platform);
    config.adColonyZone1Id = entry(settings::AD_COLONY_ZONE_1_IDS, config.platform);
    config.adColonyZone2Id = entry(settings::AD_COLONY_ZONE_2_IDS, config.platform);
    config.tapjoyAppId = entry(settings::TAPJOY_APP_IDS, config.platform);
    config.tapjoySecretKey = entry(settings::TAPJOY_SECRET_KEYS, config.platform);
}

} // namespace

framework::BuildConfig buildConfigFor(int platformCode, int store) {
    framework::BuildConfig config;
    config.platform = platformCode;
    config.store = store;
    config.version = settings::VERSION;
    config.packageId = entry(settings::PACKAGE_IDS, store);
    config.cKey = settings::C_KEY;
    setAddresses(config);
    setAccounts(config);
    return config;
}

framework::BuildConfig shippedBuildConfig() {
    return buildConfigFor(settings::PLATFORM, settings::STORE);
}

} // namespace app
