/*
 * Runs errands by tapping through the game's own menus, so heroes are fielded and goods bought
 * along the route a player takes. Each step waits for the screen it leads to before the next tap,
 * so the order of the taps and the screen an errand starts from both matter. Ownership and product
 * types are looked up in the store, and no state is kept here between errands.
 */
#include "balance/Errands.h"

#include "app/game/Game.h"
#include "app/store/StoreManager.h"
#include "balance/Roster.h"
#include "framework/states/StateManager.h"
#include "player/Lists.h"

namespace tools::balance {
namespace {

using namespace app;

constexpr int BACK_TAB = 0;
constexpr int POWER_UPS_TAB = 1;
constexpr int UPGRADES_TAB = 2;

/// Waits for a screen over which the promotion pack may be offered, and declines that.
void arriveAt(player::Player& player, std::string_view state) {
    // The state need only be in the stack, not on top, because the promotion would cover it.
    player.waitUntil(state,
                     [&] { return Game::states().isStateStacked(state) && !Game::states().transitioning(); });
    if (player.state() == GAME_STATE_SPECIAL_PROMOTION) {
        player.tapInto("button1", state);
    }
}

void confirmPurchase(player::Player& player, std::string_view backTo) {
    player.waitForState(GAME_STATE_PURCHASE_CONFIRMATION);
    player.tapInto("button2", backTo);
}

} // namespace

void enterLevel(player::Player& player, int levelId) {
    player.tapInto("bottom/centerButton", GAME_STATE_LEVEL_SELECTION);
    player::tapCard(player, levelId);
    player.waitForState(GAME_STATE_GAMEPLAY);
}

void fieldHero(player::Player& player, int lane, int heroId) {
    // Looked up first, since it decides whether the tap on the card leads to a confirmation. Hero
    // 7 is product 107.
    const bool owned = StoreManager::instance().products().find(HERO_PRODUCTS + heroId)->owned;
    player.tapInto("rightButtonB", GAME_STATE_CHARACTER_SELECTION);
    player.tapInto("position" + std::to_string(lane), GAME_STATE_CHARACTER_LINEUP);
    // Cards are tapped by rank, not by id: hero 7 in the centre lane is card 2.
    player::tapCard(player, rankIn(lane, heroId));
    if (!owned) {
        confirmPurchase(player, GAME_STATE_CHARACTER_LINEUP);
    }
    player.tapInto("button1", GAME_STATE_CHARACTER_SELECTION);
    player.tapInto("bottom/leftButton", GAME_STATE_MAIN_MENU);
}

void buyInShop(player::Player& player, int productId) {
    const bool upgrade =
        StoreManager::instance().products().find(productId)->type == ITEM_TYPE_POWER_UP_UPGRADE;
    player.tap("bottom/rightButton");
    arriveAt(player, GAME_STATE_SHOP);
    player::selectTab(player, upgrade ? UPGRADES_TAB : POWER_UPS_TAB);
    player::tapRow(player, productId);
    confirmPurchase(player, GAME_STATE_SHOP);
    // The first tab leaves the shop instead of showing goods.
    player::selectTab(player, BACK_TAB);
    player.waitForState(GAME_STATE_MAIN_MENU);
}

void leaveResults(player::Player& player) {
    arriveAt(player, GAME_STATE_LEVEL_END);
    player.tapInto("bottom/leftButton", GAME_STATE_MAIN_MENU);
}

} // namespace tools::balance
