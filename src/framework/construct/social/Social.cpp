/*
 * Runs the like, post and tweet flows as queues of steps in pendingActions_ and turns their
 * outcome into an owned item and its actions. Starting a flow drops the one before it. Steps that
 * ask the network keep their request in request_, and the answer either runs the next step or ends
 * the flow. Rewards go through doGiveReward, which marks the item, dispatches its actions and
 * refreshes the list. Ownership is what the save carries, and a like may be confirmed after its
 * own flow is over.
 */
#include "framework/construct/social/Social.h"

#include "framework/BuildConfig.h"
#include "framework/GameBase.h"
#include "framework/construct/Extensions.h"
#include "framework/core/Forgeline.h"
#include "platform/runtime/Host.h"
#include "platform/services/Services.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace framework {

using platform::Json;
using platform::Record;

namespace {

// The me/likes query in doFBCheckLiked needs user_likes; without it the player's likes stay hidden
// and no like is found.
constexpr std::string_view PERMISSIONS = "user_likes,user_photos";

platform::SocialNetworks& networks() {
    return services().social();
}

} // namespace

void Social::init(Record config) {
    products_.readProducts(config["social"]["social"]);
    listData_.build(*this, products_);
}

ListCollection* Social::getListCollection(std::string_view category) {
    return listData_.listCollection(category);
}

void Social::processProductView(ProductView& view) {
    // Shows the first action only, although doGiveReward dispatches the whole list.
    if (!view.product->actions.empty()) {
        view.appendReward(*view.product->actions.front(), ACTIONABLE_REWARD, ACTIONABLE_REWARDED);
    }
}

void Social::readSave(Record save) {
    for (const Record entry : save["social"]["products"].items()) {
        // Unknown ids are skipped, and an entry without "owned" leaves the product as it is. The
        // save lists owned items only, so a product absent from it also keeps its present state.
        if (Product* product = products_.find(entry["id"].integer(Product::NONE))) {
            product->owned = entry["owned"].boolean(product->owned);
        }
    }
    listData_.check();
}

void Social::writeSave(Json& save) const {
    Json owned = Json::array();
    for (const Product& product : products_) {
        if (product.owned) {
            owned.push_back({{"id", product.id}, {"owned", true}});
        }
    }
    save["social"] = {{"products", std::move(owned)}};
}

void Social::erase() {
    for (Product& product : products_) {
        product.owned = false;
    }
    listData_.update();
}

bool Social::hasSocialNetwork() const {
    return networks().isSupported();
}

void Social::beginFlow(Product& item) {
    // Comes first, so that a late answer to the old request cannot advance the new flow's queue.
    endFlow();
    pendingLike_ = item.type == ITEM_TYPE_FACEBOOK_LIKE ? &item : nullptr;
}

// Leaves pendingLike_ alone, because the like is still to be looked for after its flow has ended.
void Social::endFlow() {
    request_.cancel();
    pendingActions_.clear();
}

platform::OutcomeHandler Social::continuation() {
    return [this](platform::Outcome outcome) {
        outcome == platform::Outcome::SUCCEEDED ? pendingActions_.executeNext() : endFlow();
    };
}

void Social::like(Product& item) {
    beginFlow(item);
    // The second step decides whether the third runs: a like that is already there ends the flow
    // with the reward, and otherwise the page opens.
    pendingActions_.start({[this] { doFBAuthentication(); }, [this, &item] { doFBCheckLiked(item); },
                           [this, &item] { HACK_DoFBLike(item); }});
}

void Social::post(Product& item, const platform::FeedPost& post, bool rewarded) {
    beginFlow(item);
    // The post is captured by value because this step may run only after the login is answered,
    // when the caller's object can be gone.
    std::deque<PendingActions::Action> steps{[this] { doFBAuthentication(); },
                                             [this, post] { doFBPost(post); }};
    if (rewarded) {
        steps.emplace_back([this, &item] { rewardIfAny(item); });
    }
    pendingActions_.start(std::move(steps));
}

void Social::tweet(Product& item, const std::string& message) {
    beginFlow(item);
    pendingActions_.start({[this, message] { doTweet(message); }, [this, &item] { rewardIfAny(item); }});
}

void Social::HACK_checkFacebookLikes() {
    // The like flow's last step sent the player to the page; its queue is empty once that has happened.
    if (pendingLike_ && !request_.active()) {
        doFBCheckLiked(*pendingLike_);
    }
}

void Social::doFBAuthentication() {
    if (networks().isLoggedIn()) {
        pendingActions_.executeNext();
    } else {
        request_ = networks().logIn(PERMISSIONS, continuation());
    }
}

void Social::doFBCheckLiked(Product& item) {
    const platform::GraphRequest request{"me/likes/" + item.customData["facebookObjectId"].text(),
                                         "GET",
                                         {{"access_token", networks().accessToken()}}};
    request_ = networks().requestGraph(request, [this, &item](const Json* response) {
        // No response ends the flow. A response without a first id in "data" means not liked, and
        // the queue goes on to the page.
        if (!response) {
            endFlow();
        } else if (Record(*response)["data"][0]["id"].text().empty()) {
            pendingActions_.executeNext();
        } else {
            // Drops the queued page step before the reward is dispatched, so a player who likes
            // the page already is not sent there.
            endFlow();
            doGiveReward(item);
        }
    });
}

void Social::HACK_DoFBLike(const Product& item) {
    Forgeline::instance().host().openUrl(item.customData["facebookPageUrl"].text());
}

void Social::doFBPost(const platform::FeedPost& post) {
    request_ = networks().showFeedDialog(post, continuation());
}

void Social::doTweet(const std::string& message) {
    request_ = build().isIos() && networks().isSystemTwitterAvailable()
                   ? networks().showSystemComposer(message, continuation())
                   : networks().showTweetSheet(message, continuation());
}

void Social::rewardIfAny(Product& item) {
    // An item without actions is neither marked as owned nor refreshed in the list.
    if (!item.actions.empty()) {
        doGiveReward(item);
    }
}

void Social::doGiveReward(Product& item) {
    // Forgets the like before dispatching, so that HACK_checkFacebookLikes does not reward it a
    // second time.
    if (&item == pendingLike_) {
        pendingLike_ = nullptr;
    }
    item.owned = true;
    dispatch(EVENT_PROCESS_ACTIONS, item.actions);
    listData_.update();
}

} // namespace framework
