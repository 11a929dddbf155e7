# The settings that are compiled into the game, through GeneratedSettings.h. The accounts and addresses are
# placeholders: a publisher passes its own.

set(GRAVESHAFT_PLATFORM 0 CACHE STRING "0 Android, 1 iOS, 5 browser")
set(GRAVESHAFT_STORE 0 CACHE STRING "0 Google Play, 1 App Store, 2 Amazon")
if(NOT GRAVESHAFT_PLATFORM MATCHES "^[015]$" OR NOT GRAVESHAFT_STORE MATCHES "^[012]$")
    message(FATAL_ERROR "GRAVESHAFT_PLATFORM must be 0, 1 or 5, and GRAVESHAFT_STORE 0, 1 or 2")
endif()

set(declarations "")

macro(graveshaft_text name default purpose)
    set(GRAVESHAFT_${name} "${default}" CACHE STRING "${purpose}")
    string(APPEND declarations "constexpr std::string_view ${name} = R\"~(${GRAVESHAFT_${name}})~\";\n")
endmacro()

# A list with one entry for each store or platform code.
macro(graveshaft_table name default purpose)
    set(GRAVESHAFT_${name} "${default}" CACHE STRING "${purpose}")
    string(REPLACE ";" ")~\", R\"~(" entries "${GRAVESHAFT_${name}}")
    string(APPEND declarations "constexpr std::string_view ${name}[] = {R\"~(${entries})~\"};\n")
endmacro()

graveshaft_text(REACHABILITY_URL "http://www.example.com/" "The page that tells whether the network is there")
graveshaft_text(WEB_SITE "https://www.example.com" "The maker's web site, without a trailing slash")
graveshaft_text(MORE_GAMES_BROWSER_URL "https://www.example.com/games" "Where More Games leads in a browser")
graveshaft_text(GOOGLE_PLAY_BILLING_PUBLIC_KEY "-----" "Base64 text of the store's public key")
graveshaft_text(FACEBOOK_APP_ID "-----" "Social network app id")

set(id com.tarnwick.graveshaft)
set(link https://link.example)
graveshaft_table(PACKAGE_IDS "${id};${id};${id}.amazon" "Package id, by store")
graveshaft_table(STORE_APP_URLS "${link}/play;${link}/ios;${link}/amazon" "Short link to the game, by store")
graveshaft_table(RATE_URLS "${link}/play/rate;${link}/ios/rate;${link}/amazon/rate" "Rating page, by store")
graveshaft_table(MOBILE_USPELL_URLS "${link}/play;;" "The browser build's links to the mobile game, by store")
# Each account's placeholder names its setting and its store or platform, so that the tests can tell which one
# a service was given.
foreach(name APP_IDS CHARTBOOST_APP_IDS CHARTBOOST_APP_SIGNATURES REVMOB_APP_IDS FLURRY_ANALYTICS_API_KEYS)
    graveshaft_table(${name} "${name}-google-play;${name}-app-store;${name}-amazon" "Service account, by store")
endforeach()
foreach(name SCORELOOP_GAME_IDS SCORELOOP_GAME_SECRETS AD_COLONY_APP_IDS AD_COLONY_ZONE_1_IDS
             AD_COLONY_ZONE_2_IDS TAPJOY_APP_IDS TAPJOY_SECRET_KEYS)
    graveshaft_table(${name} "${name}-android;${name}-ios" "Service account, for Android and for iOS")
endforeach()

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/GeneratedSettings.h @ONLY CONTENT [[
#pragma once

#include <string_view>

namespace app::settings {

constexpr int PLATFORM = @GRAVESHAFT_PLATFORM@;
constexpr int STORE = @GRAVESHAFT_STORE@;
constexpr std::string_view VERSION = "@PROJECT_VERSION@";
constexpr std::string_view C_KEY = "@GRAVESHAFT_C_KEY@";
@declarations@
} // namespace app::settings
]])

if(GRAVESHAFT_PLATFORM EQUAL 0)
    set(GRAVESHAFT_SCORELOOP_CURRENCY_CODE "XXX" CACHE STRING "The code that the leaderboard service gave our coins")
    list(GET GRAVESHAFT_SCORELOOP_GAME_IDS 0 scoreloop_game_id)
    configure_file(${CMAKE_CURRENT_LIST_DIR}/scoreloop.properties.in ${GRAVESHAFT_APP_DIR}/assets/scoreloop.properties @ONLY)
endif()
