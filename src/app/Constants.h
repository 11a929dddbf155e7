#pragma once

#include "framework/GameConstants.h"

/// The game's own ids and names, on top of the framework's.
namespace app {

using namespace framework::constants;

class PowerUp;

inline constexpr std::string_view FORGELINE_GAME_NAME_CLASS = "app::Game";
inline constexpr std::string_view APP_METADATA_SHARED_OBJECT_NAME = "AppMetadata";
inline constexpr std::string_view GAME_CENTER_LEADERBOARD_CATEGORY_DISTANCE_ENDLESS =
    "com.tarnwick.graveshaft.leaderboard_distance_endless";

inline constexpr double BASE_RESOLUTION_WIDTH = 640;
inline constexpr double BASE_RESOLUTION_HEIGHT = 1136;

inline constexpr std::string_view LIBRARY_DATA = "library_data";
inline constexpr std::string_view LIBRARY_SCML = "library_scml";
/// Followed by the application's library suffix.
inline constexpr std::string_view LIBRARY_GRAPHICS = "library_graphics";
inline constexpr std::string_view LIBRARY_AUDIO = "library_audio";

inline constexpr std::string_view ATLAS_1 = "atlas1"; ///< Interface, characters, effects and glyphs.
inline constexpr std::string_view ATLAS_2 = "atlas2"; ///< Shaft walls.
inline constexpr std::string_view ATLAS_3 = "atlas3"; ///< Menu backdrop and window decorations.
inline constexpr std::string_view ATLAS_4 = "atlas4"; ///< Only in the browser build.

inline constexpr std::string_view FONT_1_LARGE = "CurseCasual_LARGE_BMP";
inline constexpr std::string_view FONT_1_MEDIUM = FONT_1_LARGE;
inline constexpr std::string_view FONT_2_SMALL = "DroidSans_BMP";
inline constexpr double FONT_1_LARGE_HEIGHT = 57;
inline constexpr double FONT_1_MEDIUM_HEIGHT = 44;
inline constexpr double FONT_2_SMALL_HEIGHT = 32;

inline constexpr int PROMO_PRODUCT_ID = 70;

inline constexpr int ITEM_TYPE_POWER_UP_CONSUMABLE = 1;
inline constexpr int ITEM_TYPE_POWER_UP_UPGRADE = 3;
inline constexpr int ITEM_TYPE_FACEBOOK_POST_RUN = 8;
inline constexpr int ITEM_TYPE_TWITTER_TWEET_RUN = 9;
inline constexpr int ITEM_TYPE_CHARACTER = 12;
inline constexpr int ITEM_TYPE_LEVEL = 13;
inline constexpr int ITEM_TYPE_COIN_DOUBLER = 14;
inline constexpr int ITEM_TYPE_START_AHEAD_CONSUMABLE = 15;
inline constexpr int ITEM_TYPE_REZKIT_CONSUMABLE = 16;
inline constexpr int ITEM_TYPE_STAMINA_DOUBLER = 17;
inline constexpr int ITEM_TYPE_PROMOTION_PACK = 18;

// The lanes. The centre one is the roof.
inline constexpr int QUEUE_LEFT = 0;
inline constexpr int QUEUE_CENTER = 1;
inline constexpr int QUEUE_RIGHT = 2;
inline constexpr int QUEUE_COUNT = 3;

/// Shaft travel is counted in design pixels and shown in floors.
inline constexpr double FLOOR_HEIGHT = 688;

inline constexpr int POWER_UP_MEDIKIT = 0;
inline constexpr int POWER_UP_ATTACK_BOOST = 1;
inline constexpr int POWER_UP_HASTE_BOOST = 2;
inline constexpr int POWER_UP_HOLY_SMITE = 3;

// Slots of the run's scaled clock.
inline constexpr int LEVELING_TIME_SCALE_ID = 0;
inline constexpr int BOOST_TIME_SCALE_ID = 1;
inline constexpr int TUTORIAL_GAMEPLAY_TIME_SCALED_SCALE_ID = 2;
/// The one slot of the run's plain clock.
inline constexpr int TUTORIAL_GAMEPLAY_TIME_SCALE_ID = 0;

inline constexpr std::string_view GAME_STATE_OFFER_MAGNET = "GAME_STATE_OFFER_MAGNET";
inline constexpr std::string_view GAME_STATE_RUN_MODE_UNLOCKED = "GAME_STATE_RUN_MODE_UNLOCKED";
inline constexpr std::string_view GAME_STATE_LEVEL_SELECTION = "GAME_STATE_LEVEL_SELECTION";
inline constexpr std::string_view GAME_STATE_CHARACTER_SELECTION = "GAME_STATE_CHARACTER_SELECTION";
inline constexpr std::string_view GAME_STATE_CHARACTER_LINEUP = "GAME_STATE_CHARACTER_LINEUP";
inline constexpr std::string_view GAME_STATE_TUTORIAL_GAMEPLAY_ATTACK = "GAME_STATE_TUTORIAL_GAMEPLAY_ATTACK";
inline constexpr std::string_view GAME_STATE_TUTORIAL_GAMEPLAY_HEALTH = "GAME_STATE_TUTORIAL_GAMEPLAY_HEALTH";
inline constexpr std::string_view GAME_STATE_TUTORIAL_STAMINA = "GAME_STATE_TUTORIAL_STAMINA";
inline constexpr std::string_view GAME_STATE_TUTORIAL_BOSS = "GAME_STATE_TUTORIAL_BOSS";
inline constexpr std::string_view GAME_STATE_LOAD_IN_GAME = "GAME_STATE_LOAD_IN_GAME";
inline constexpr std::string_view GAME_STATE_INAPPS_REMOVE_ADS_SUGGESTION =
    "GAME_STATE_INAPPS_REMOVE_ADS_SUGGESTION";
inline constexpr std::string_view GAME_STATE_SPECIAL_PROMOTION = "GAME_STATE_SPECIAL_PROMOTION";

/// Sent by the character factory with the id of the character that it has loaded.
inline constexpr platform::Event<int> EVENT_INITIALIZATION_STEP_COMPLETE{
    "EVENT_INITIALIZATION_STEP_COMPLETE"};
/// Sent by the run when a hero falls.
inline constexpr platform::Event<> EVENT_PLAYER_DIED{"EVENT_PLAYER_DIED"};
inline constexpr platform::Event<> EVENT_ELEVATOR_POSITION_CHANGED{"EVENT_ELEVATOR_POSITION_CHANGED"};
/// These two are sent by a power-up and relayed by its manager.
inline constexpr platform::Event<PowerUp&> EVENT_POWER_UP_ENABLED{"EVENT_POWER_UP_ENABLED"};
inline constexpr platform::Event<PowerUp&> EVENT_POWER_UP_DISABLED{"EVENT_POWER_UP_DISABLED"};
/// Never sent: in this game the adverts count as removed from the start, so no purchase removes them.
inline constexpr platform::Event<> EVENT_ADS_REMOVED{"EVENT_ADS_REMOVED"};

inline constexpr std::string_view FLURRY_EVENT_PLAY_RUN_END = "PLAY_RUN_END";
inline constexpr std::string_view FLURRY_EVENT_FACEBOOK_PLAY_RUN_RESULT_ANNOUNCE =
    "FACEBOOK_PLAY_RUN_RESULT_ANNOUNCE";
inline constexpr std::string_view FLURRY_EVENT_TWITTER_PLAY_RUN_RESULT_ANNOUNCE =
    "TWITTER_PLAY_RUN_RESULT_ANNOUNCE";
// The analytics service knows these four with their prefix.
inline constexpr std::string_view FLURRY_EVENT_PROMO_PACK_SHOWN_LEVEL_END =
    "FLURRY_EVENT_PROMO_PACK_SHOWN_LEVEL_END";
inline constexpr std::string_view FLURRY_EVENT_PROMO_PACK_SHOWN_SHOP = "FLURRY_EVENT_PROMO_PACK_SHOWN_SHOP";
inline constexpr std::string_view FLURRY_EVENT_PROMO_PACK_PURCHASE_SELECTED_LEVEL_END =
    "FLURRY_EVENT_PROMO_PACK_PURCHASE_SELECTED_LEVEL_END";
inline constexpr std::string_view FLURRY_EVENT_PROMO_PACK_PURCHASE_SELECTED_SHOP =
    "FLURRY_EVENT_PROMO_PACK_PURCHASE_SELECTED_SHOP";

} // namespace app
