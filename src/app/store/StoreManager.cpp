/*
 * Adapts the framework's store to this game. The base class does the buying and activating; the
 * overrides here add the purchase sound, further repeatable types, the wording of product rows and
 * a save after certain deactivations. init() must run before a sound is played, since it looks up
 * the sound's id.
 */
#include "app/store/StoreManager.h"

#include "app/Constants.h"
#include "app/store/GameActions.h"
#include "framework/GameBase.h"
#include "framework/construct/products/CurrencyActions.h"
#include "framework/core/AudioManager.h"
#include "framework/states/StateManager.h"
#include "framework/util/Util.h"
#include "platform/core/Numbers.h"
#include "platform/data/Format.h"

namespace app {

using framework::Product;

void StoreManager::init(platform::Record config) {
    Store::init(config);
    purchaseSoundId_ = framework::AudioManager::instance().getAudioItemId("item_purchased");
}

void StoreManager::deactivateProduct(Product& product, bool save) {
    Store::deactivateProduct(product, save);

    // Losing the last real-money product is always saved, even where the caller asked for no save.
    const auto paidForWithMoney = [](const Product& other) {
        return other.owned && other.currencyType == REAL_MONEY_CURRENCY;
    };
    // Checked after the base class has finished, so it sees the products as the deactivation left
    // them. It also holds for a player who had no such product to begin with.
    if (std::none_of(products().begin(), products().end(), paidForWithMoney)) {
        dispatch(framework::EVENT_SAVE_CHANGED);
    }
}

void StoreManager::processProductView(framework::ProductView& view) {
    const auto& actions = view.product->actions;
    if (actions.empty()) {
        return;
    }
    // Free coins are repeatable too, but skip this branch and have their reward described below.
    if (isRepeatable(view.product->type) && view.product->type != ITEM_TYPE_FREE_COINS) {
        // The title says how much one purchase gives.
        view.titleText =
            platform::format(view.titleText, framework::formatInt(platform::toInt(actions.front()->value())));
        return;
    }
    // A lone action is the reward. With two or more, the second is described and the others are
    // not mentioned.
    const framework::GameAction& reward = *actions[actions.size() == 1 ? 0 : 1];
    // The type of the action chooses the wording, before and after it is earned. Other types leave
    // the row as it is.
    if (dynamic_cast<const framework::ActionGiveStandardCurrency*>(&reward)) {
        view.appendReward(reward, ACTIONABLE_REWARD, ACTIONABLE_REWARDED);
    } else if (dynamic_cast<const ActionGiveRunBonus*>(&reward)) {
        view.appendReward(reward, ACTIONABLE_BONUS, ACTIONABLE_BONUSED);
    }
}

void StoreManager::playItemPurchasedSound() const {
    framework::AudioManager::instance().playSound(purchaseSoundId_);
}

bool StoreManager::isRepeatable(int type) const {
    return Store::isRepeatable(type) || type == ITEM_TYPE_POWER_UP_CONSUMABLE ||
           type == ITEM_TYPE_START_AHEAD_CONSUMABLE || type == ITEM_TYPE_REZKIT_CONSUMABLE;
}

void StoreManager::onPurchaseCompleted() {
    // It is enough that one of these states is on the stack; it need not be the current one.
    const framework::StateManager& states = framework::GameBase::states();
    if (states.isStateStacked(GAME_STATE_SHOP) || states.isStateStacked(GAME_STATE_MORE)) {
        playItemPurchasedSound();
    }
}

} // namespace app
