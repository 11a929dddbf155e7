/*
 * Joins the achievement catalogue to its list, its rewards, the save and the leaderboard.
 * Achievements keeps the state; this class changes it first and then dispatches the actions and
 * the save event, so listeners find the new state. init must come before the list or leaderboard()
 * is used, since it builds both.
 */
#include "framework/construct/stats/Stats.h"

#include "framework/GameBase.h"
#include "framework/GameConstants.h"
#include "framework/construct/Extensions.h"
#include "framework/construct/stats/LeaderboardFlow.h"
#include "framework/util/Util.h"
#include "platform/data/Format.h"

#include <nlohmann/json.hpp>

namespace framework {

// Defined here because the unique_ptr member needs the complete LeaderboardFlow, which the header
// only declares.
Stats::Stats() = default;
Stats::~Stats() = default;

void Stats::init(platform::Record config) {
    achievements_.read(config["stats"]["stats"]);
    listData_.build(*this, achievements_.products());
    leaderboard_ = std::make_unique<LeaderboardFlow>();
}

void Stats::earnAchievement(Product& achievement, std::string_view /*message*/) {
    achievements_.markEarned(achievement, isRepeatable(achievement.category));
    dispatch(EVENT_PROCESS_ACTIONS, achievement.actions);
    // Follows the actions, so that a save made on this event can include what they changed.
    dispatch(EVENT_SAVE_CHANGED);
    dispatch(EVENT_ACHIEVEMENT_EARNED);
    GameBase::extensions().flurryLogEvent(FLURRY_EVENT_ACHIEVEMENT_EARNED, {{"id", achievement.id}});
}

void Stats::undoEarnAchievement(Product& achievement) {
    achievements_.markUnearned(achievement);
    dispatch(EVENT_REVERT_ACTIONS, achievement.actions);
    dispatch(EVENT_SAVE_CHANGED);
}

ListCollection* Stats::getListCollection(std::string_view category) {
    return listData_.listCollection(category);
}

void Stats::actionTriggered(int id) {
    if (const Product* product = achievements_.products().find(id);
        product && product->type == ITEM_TYPE_OPEN_SCORES) {
        openLeaderboards();
    }
}

void Stats::processProductView(ProductView& view) {
    const Product& product = *view.product;
    if (product.type == ITEM_TYPE_ACHIEVEMENT) {
        // Puts the formatted target into both texts, the one for an open achievement and the one
        // shown once it is done.
        const std::string target = formatInt(product.target);
        view.descriptionText = platform::format(view.descriptionText, target);
        view.actionedText = platform::format(view.actionedText, target);
    }
    if (!product.actions.empty()) {
        view.appendReward(*product.actions.front(), ACTIONABLE_REWARD, ACTIONABLE_REWARDED);
    }
}

void Stats::readSave(platform::Record save) {
    achievements_.readSave(save["stats"]);
    listData_.check();
}

void Stats::writeSave(platform::Json& save) const {
    // Replaces the whole section, so a game that keeps its own counters under "stats" has to add
    // them after this call.
    achievements_.writeSave(save["stats"] = platform::Json::object());
}

void Stats::erase() {
    achievements_.erase();
    listData_.check();
}

} // namespace framework
