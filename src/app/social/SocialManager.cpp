/*
 * Turns an item's id into a like, a post or a tweet, worded from the text keys in the item's
 * customData. The two calls for sharing a run choose an item by build and then go through
 * actionTriggered, so they share its checks and event logging. Figures about the run are read from
 * GameStatsManager at the moment of the call, so sharing has to come before that manager's reset.
 */
#include "app/social/SocialManager.h"

#include "app/Constants.h"
#include "app/stats/GameStatsManager.h"
#include "framework/BuildConfig.h"
#include "framework/GameBase.h"
#include "framework/construct/Extensions.h"
#include "framework/core/TextManager.h"
#include "framework/util/Util.h"
#include "platform/core/Numbers.h"
#include "platform/data/Format.h"

namespace app {

using framework::build;
using framework::Product;
using platform::format;

namespace {

/// The ids in "dat10" of a build's items for sharing a run.
struct RunItems {
    int post = Product::NONE;
    int tweet = Product::NONE;
};

// A build for neither platform keeps both ids at NONE, so actionTriggered finds no item and
// returns.
RunItems runItems() {
    if (build().isAndroid()) {
        return build().store == STORE_AMAZON ? RunItems{12, 13} : RunItems{6, 8};
    }
    return build().isIos() ? RunItems{7, 9} : RunItems{};
}

/// Empty when the item names no text under that key.
std::string textOf(const Product& item, std::string_view key) {
    const std::string* text = framework::TextManager::instance().findText(item.customData[key].text());
    return text ? *text : "";
}

std::string runFloors() {
    // The distance is kept in pixels, so it is divided by FLOOR_HEIGHT to give floors, the unit
    // that the leaderboard uses too.
    return framework::formatInt(platform::toInt(GameStatsManager::instance().runDistance() / FLOOR_HEIGHT));
}

std::string runCoins() {
    return framework::formatInt(GameStatsManager::instance().runStandardCurrency());
}

platform::FeedPost gamePost(const Product& item) {
    return {textOf(item, "name"),        textOf(item, "caption"), textOf(item, "message"),
            textOf(item, "description"), build().storeAppUrl,     build().storeFacebookPostImageUrl};
}

platform::FeedPost runPost(const Product& item) {
    platform::FeedPost post = gamePost(item);
    // The description is a template that takes floors, coins and time in this order. The run's
    // time is in seconds: 42.5 becomes 42500 before it is formatted.
    post.description = format(post.description, runFloors(), runCoins(),
                              framework::formatTime(GameStatsManager::instance().runTime() * 1000));
    return post;
}

} // namespace

void SocialManager::actionTriggered(int id) {
    Product* item = findItem(id);
    // This test comes before the logging, so a request that cannot go ahead leaves no event
    // behind.
    if (!item || !hasSocialNetwork()) {
        return;
    }
    framework::Extensions& hub = framework::GameBase::extensions();
    switch (item->type) {
    case ITEM_TYPE_FACEBOOK_LIKE:
        hub.flurryLogEvent(FLURRY_EVENT_FACEBOOK_LIKE);
        like(*item);
        break;
    case ITEM_TYPE_FACEBOOK_POST_GAME:
        hub.flurryLogEvent(FLURRY_EVENT_FACEBOOK_ANNOUNCE);
        post(*item, gamePost(*item), /*rewarded=*/true);
        break;
    case ITEM_TYPE_FACEBOOK_POST_RUN:
        hub.flurryLogEvent(FLURRY_EVENT_FACEBOOK_PLAY_RUN_RESULT_ANNOUNCE);
        post(*item, runPost(*item), /*rewarded=*/false);
        break;
    case ITEM_TYPE_TWITTER_TWEET_GAME:
        hub.flurryLogEvent(FLURRY_EVENT_TWITTER_ANNOUNCE);
        tweet(*item, format(textOf(*item, "message"), build().storeAppUrl));
        break;
    case ITEM_TYPE_TWITTER_TWEET_RUN:
        hub.flurryLogEvent(FLURRY_EVENT_TWITTER_PLAY_RUN_RESULT_ANNOUNCE);
        // A run's message takes floors, coins and the address, a game's message the address alone,
        // so the two kinds of text are not interchangeable.
        tweet(*item, format(textOf(*item, "message"), runFloors(), runCoins(), build().storeAppUrl));
        break;
    default: break;
    }
}

void SocialManager::facebookPostRun() {
    actionTriggered(runItems().post);
}

void SocialManager::twitterTweetRun() {
    actionTriggered(runItems().tweet);
}

} // namespace app
