/*
 * Gives the framework and its games one vocabulary of plain ints, string ids and event objects,
 * with no logic of its own. The codes describe the build, prices, shop items and the wording of
 * actions; the string ids name game states and analytics events; the event objects let senders and
 * listeners meet without knowing each other's classes. Inline constexpr gives each constant a
 * single definition across all the sources that include it.
 */
#pragma once

#include "platform/core/Event.h"

#include <string_view>

/// The enumerations that every game on the framework shares. Their values reach data files, the save game
/// and analytics, so they never change.
namespace framework {
// Being inline, the namespace adds no qualifier: framework::STORE_AMAZON works as it stands. Code
// that wants only the constants can still import framework::constants without the rest of
// framework.
inline namespace constants {

// BuildConfig starts out with this value, so a build that sets no platform counts as Android. Its
// helpers test for Android, iOS and browser; the other codes have to be compared directly.
inline constexpr int PLATFORM_ANDROID = 0;
inline constexpr int PLATFORM_IOS = 1;
inline constexpr int PLATFORM_WINDOWS = 2;
inline constexpr int PLATFORM_OSX = 3;
inline constexpr int PLATFORM_LINUX = 4;
inline constexpr int PLATFORM_BROWSER = 5;
inline constexpr int PLATFORM_WINDOWS_PHONE = 6;
inline constexpr int PLATFORM_BLACKBERRY = 7;

// These also index BuildConfig::mobileUpsellUrls, which holds three entries for codes 0 to 2. A
// fourth store needs a larger array there, and a look at the store switch in Extensions.cpp, whose
// default sends the bare version.
inline constexpr int STORE_GOOGLE_PLAY = 0;
inline constexpr int STORE_APPLE_APP_STORE = 1;
inline constexpr int STORE_AMAZON = 2;

// Zero is real money, so a currency field left at zero reads as a real-money price and not as "no
// currency".
inline constexpr int REAL_MONEY_CURRENCY = 0;
inline constexpr int STANDARD_GAME_CURRENCY = 1;
inline constexpr int PREMIUM_GAME_CURRENCY = 2;

// The game adds its own item types in the gaps.
inline constexpr int ITEM_TYPE_CURRENCY_PACK = 0;
// The numbers left free between the framework's own are 1 to 3, 8 and 9. A new framework type put
// there may collide with one that a game already uses.
inline constexpr int ITEM_TYPE_FREE_COINS = 4;
inline constexpr int ITEM_TYPE_FACEBOOK_LIKE = 5;
inline constexpr int ITEM_TYPE_FACEBOOK_POST_GAME = 6;
inline constexpr int ITEM_TYPE_TWITTER_TWEET_GAME = 7;
inline constexpr int ITEM_TYPE_ACHIEVEMENT = 10;
inline constexpr int ITEM_TYPE_OPEN_SCORES = 11;

// How a game action words its description.
inline constexpr int ACTIONABLE_REWARD = 0;
// The codes form two groups of three, the second being the past tense of the first and 3 higher:
// UPGRADE is 1 and UPGRADED is 4. Keep the groups in the same order when adding to them.
inline constexpr int ACTIONABLE_UPGRADE = 1;
inline constexpr int ACTIONABLE_BONUS = 2;
inline constexpr int ACTIONABLE_REWARDED = 3;
inline constexpr int ACTIONABLE_UPGRADED = 4;
inline constexpr int ACTIONABLE_BONUSED = 5;

// Why a run ended.
inline constexpr int LEVEL_END_REASON_DIED = 0;
inline constexpr int LEVEL_END_REASON_LEVEL_COMPLETE = 1;

// State ids. The state table says which of them exist.
inline constexpr std::string_view GAME_STATE_SPLASH_PRELOADER = "GAME_STATE_SPLASH_PRELOADER";
// Each id's text is the constant's own name. Use the constant and not the literal, since a
// misspelt literal compiles and then simply matches no state. The views point at string literals,
// so they stay valid for the whole run and can be stored without a copy.
inline constexpr std::string_view GAME_STATE_MAIN_MENU = "GAME_STATE_MAIN_MENU";
inline constexpr std::string_view GAME_STATE_GAMEPLAY = "GAME_STATE_GAMEPLAY";
inline constexpr std::string_view GAME_STATE_SHOP = "GAME_STATE_SHOP";
inline constexpr std::string_view GAME_STATE_SCORES = "GAME_STATE_SCORES";
inline constexpr std::string_view GAME_STATE_INGAME_MENU = "GAME_STATE_INGAME_MENU";
inline constexpr std::string_view GAME_STATE_LEVEL_END = "GAME_STATE_LEVEL_END";
inline constexpr std::string_view GAME_STATE_MORE = "GAME_STATE_MORE";
inline constexpr std::string_view GAME_STATE_SETTINGS = "GAME_STATE_SETTINGS";
inline constexpr std::string_view GAME_STATE_MORE_GAMES = "GAME_STATE_MORE_GAMES";
inline constexpr std::string_view GAME_STATE_NEWS = "GAME_STATE_NEWS";
inline constexpr std::string_view GAME_STATE_RATE = "GAME_STATE_RATE";
inline constexpr std::string_view GAME_STATE_RESTART_CONFIRMATION = "GAME_STATE_RESTART_CONFIRMATION";
inline constexpr std::string_view GAME_STATE_QUIT_CONFIRMATION = "GAME_STATE_QUIT_CONFIRMATION";
inline constexpr std::string_view GAME_STATE_RESET_GAME_CONFIRMATION = "GAME_STATE_RESET_GAME_CONFIRMATION";
inline constexpr std::string_view GAME_STATE_SOCIAL_ANE_ACTION = "GAME_STATE_SOCIAL_ANE_ACTION";
inline constexpr std::string_view GAME_STATE_SOCIAL_ERROR_MESSAGE = "GAME_STATE_SOCIAL_ERROR_MESSAGE";
inline constexpr std::string_view GAME_STATE_NETWORK_UNAVAILABLE = "GAME_STATE_NETWORK_UNAVAILABLE";
inline constexpr std::string_view GAME_STATE_PURCHASE_CONFIRMATION = "GAME_STATE_PURCHASE_CONFIRMATION";
inline constexpr std::string_view GAME_STATE_CURRENCY_OFFER_PURCHASE_CONFIRMATION =
    "GAME_STATE_CURRENCY_OFFER_PURCHASE_CONFIRMATION";
inline constexpr std::string_view GAME_STATE_NOT_ENOUGH_FUNDS_CONFIRMATION =
    "GAME_STATE_NOT_ENOUGH_FUNDS_CONFIRMATION";
inline constexpr std::string_view GAME_STATE_RESTORE_INAPP_PURCHASES = "GAME_STATE_RESTORE_INAPP_PURCHASES";
inline constexpr std::string_view GAME_STATE_PURCHASE_SUCCESSFUL = "GAME_STATE_PURCHASE_SUCCESSFUL";
inline constexpr std::string_view GAME_STATE_PURCHASE_FAILED = "GAME_STATE_PURCHASE_FAILED";
inline constexpr std::string_view GAME_STATE_RESTORE_PURCHASES_FAILED = "GAME_STATE_RESTORE_PURCHASES_FAILED";
inline constexpr std::string_view GAME_STATE_CONTENT_NOT_AVAILABLE = "GAME_STATE_CONTENT_NOT_AVAILABLE";
inline constexpr std::string_view GAME_STATE_REWARD_AD_OPT_IN = "GAME_STATE_REWARD_AD_OPT_IN";
inline constexpr std::string_view GAME_STATE_MOBILE_EXCLUSIVE_UPSELL_DIALOG =
    "GAME_STATE_MOBILE_EXCLUSIVE_UPSELL_DIALOG";

// Sent by the game root.
inline constexpr platform::Event<> EVENT_GAME_PAUSED{"EVENT_GAME_PAUSED"};
// This and its neighbours carry no payload, so a listener learns only the moment and must ask
// elsewhere for details.
inline constexpr platform::Event<> EVENT_GAME_RESUMED{"EVENT_GAME_RESUMED"};
inline constexpr platform::Event<> EVENT_GAME_RESET{"EVENT_GAME_RESET"};
// Only a request. Its confirmed counterpart further down is dispatched by Extensions, when the
// player presses button "1" in the quit dialog.
inline constexpr platform::Event<> EVENT_QUIT_APPLICATION_REQUESTED{"EVENT_QUIT_APPLICATION_REQUESTED"};

// Sent by the application, after it has resumed or paused the core.
inline constexpr platform::Event<> EVENT_APP_ACTIVATED{"EVENT_APP_ACTIVATED"};
// AppMetadata writes the install record on this event and at no other time, so activations and
// running time since the last one are lost if the process ends without it.
inline constexpr platform::Event<> EVENT_APP_DEACTIVATED{"EVENT_APP_DEACTIVATED"};

/// Sent by the run with a LEVEL_END reason.
inline constexpr platform::Event<int> EVENT_LEVEL_ENDED{"EVENT_LEVEL_ENDED"};
/// For a shop that counts the items which the player can afford. Ours does not, and never sends it.
inline constexpr platform::Event<int> EVENT_STORE_AFFORDABLE_QUANTITY_CHANGED{
    "EVENT_STORE_AFFORDABLE_QUANTITY_CHANGED"};
/// Sent by the statistics.
inline constexpr platform::Event<> EVENT_ACHIEVEMENT_EARNED{"EVENT_ACHIEVEMENT_EARNED"};
/// Sent by the services hub.
inline constexpr platform::Event<> EVENT_QUIT_APPLICATION_CONFIRMED{"EVENT_QUIT_APPLICATION_CONFIRMED"};

// Analytics events.
inline constexpr std::string_view FLURRY_EVENT_ACHIEVEMENT_EARNED = "ACHIEVEMENT_EARNED";
// The text is the constant's name without its FLURRY_EVENT_ prefix, and is what
// Extensions::flurryLogEvent passes on as the event's id. Analytics services group by that id, so
// changing the text starts a new series and cuts it off from the data already collected.
inline constexpr std::string_view FLURRY_EVENT_PRODUCT_PURCHASED = "PRODUCT_PURCHASED";
inline constexpr std::string_view FLURRY_EVENT_IAP_FAILED = "IAP_FAILED";
inline constexpr std::string_view FLURRY_EVENT_IAP_CANCELLED = "IAP_CANCELLED";
inline constexpr std::string_view FLURRY_EVENT_GAME_INIT = "GAME_INIT";
inline constexpr std::string_view FLURRY_EVENT_IN_APPS_RESTORE_REQUEST = "IN_APPS_RESTORE_REQUEST";
inline constexpr std::string_view FLURRY_EVENT_IN_APPS_RESTORED = "IN_APPS_RESTORED";
inline constexpr std::string_view FLURRY_EVENT_PURCHASE_REFUNDED = "PURCHASE_REFUNDED";
inline constexpr std::string_view FLURRY_EVENT_FACEBOOK_LIKE = "FACEBOOK_LIKE";
inline constexpr std::string_view FLURRY_EVENT_FACEBOOK_ANNOUNCE = "FACEBOOK_ANNOUNCE";
inline constexpr std::string_view FLURRY_EVENT_TWITTER_ANNOUNCE = "TWITTER_ANNOUNCE";
inline constexpr std::string_view FLURRY_EVENT_LEADERBOARDS_OPENED = "LEADERBOARDS_OPENED";
inline constexpr std::string_view FLURRY_EVENT_GAME_RESET = "GAME_RESET";
inline constexpr std::string_view FLURRY_EVENT_CONFIGURATION_CHECKSUM_ERROR = "CONFIGURATION_CHECKSUM_ERROR";
inline constexpr std::string_view FLURRY_EVENT_SAVEGAME_CHECKSUM_ERROR = "SAVEGAME_CHECKSUM_ERROR";

} // namespace constants
} // namespace framework
