#include "framework/construct/billing/PurchaseFlow.h"

#include "framework/BuildConfig.h"
#include "framework/GameBase.h"
#include "framework/construct/Extensions.h"
#include "framework/construct/billing/Billing.h"
#include "framework/construct/billing/BillingExt.h"
#include "framework/construct/products/CurrencyActions.h"
#include "framework/construct/store/Store.h"
#include "framework/core/TextManager.h"
#include "framework/states/GameState.h"
#include "framework/states/StateManager.h"
#include "framework/util/Util.h"
#include "platform/core/Numbers.h"
#include "platform/data/Format.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace framework {

using platform::toInt;

namespace {

/// No pack of this size or more is ever offered.
constexpr double OFFER_LIMIT = 100'000'000;

bool isQuestion(std::string_view stateId) {
    return stateId == GAME_STATE_PURCHASE_CONFIRMATION ||
           stateId == GAME_STATE_CURRENCY_OFFER_PURCHASE_CONFIRMATION;
}

/// 0 for an action that gives anything else.
double amountGiven(const GameAction& action, int currencyType) {
    const auto* gift = dynamic_cast<const ActionGiveCurrency*>(&action);
    return gift && gift->currencyType() == currencyType ? gift->value() : 0;
}

/// The pack that gives the least of the product's currency and still covers what the balance lacks, or null.
Product* getCurrencyPack(const Product& product, const Billing& billing) {
    const int currencyType = product.currencyType;
    const int shortfall = toInt(product.cost - billing.credits(currencyType));
    Product* best = nullptr;
    double bestAmount = OFFER_LIMIT;
    for (Product& pack : GameBase::store().products()) {
        if (pack.type != ITEM_TYPE_CURRENCY_PACK) {
            continue;
        }
        for (const auto& action : pack.actions) {
            const double amount = amountGiven(*action, currencyType);
            if (amount > 0 && amount >= shortfall && amount < bestAmount) {
                best = &pack;
                bestAmount = amount;
            }
        }
    }
    return best;
}

const std::string& currencyName(bool standard) {
    return getText(standard ? "billing.t0003" : "billing.t0004");
}

std::string confirmationMessage(const Product& product) {
    return platform::format(getText("billing.t0001"), formatInt(toInt(product.cost)),
                            currencyName(product.currencyType == STANDARD_GAME_CURRENCY));
}

std::string offerMessage(const Product& pack, const IAP& iap) {
    const GameAction& gift = *pack.actions.front();
    return platform::format(getText("billing.t0002"), formatInt(toInt(gift.value())),
                            currencyName(amountGiven(gift, STANDARD_GAME_CURRENCY) > 0), iap.priceText);
}

} // namespace

PurchaseFlow::PurchaseFlow(Billing& billing, BillingExt& store, StateManager& states)
    : billing_(billing), store_(store), states_(states) {
    subscriptions_.add(states, EVENT_ENTER_STARTED,
                       [this](const TransitionData& transition) { onEnterStarted(transition); });
    subscriptions_.add(states, EVENT_EXIT_FINISHED,
                       [this](const TransitionData& transition) { onExitFinished(transition); });

    subscriptions_.add(store, EVENT_BILLING_EXT_PURCHASE_SUCCEEDED,
                       [this](std::string_view sku) { onPurchaseSucceeded(sku); });
    subscriptions_.add(store, EVENT_BILLING_EXT_PURCHASE_FAILED, [this] { onPurchaseFailed(); });
    subscriptions_.add(store, EVENT_BILLING_EXT_PURCHASE_CANCELLED, [this] { onPurchaseCancelled(); });
    subscriptions_.add(store, EVENT_BILLING_EXT_PURCHASE_REFUNDED,
                       [this](std::string_view sku) { onPurchaseRefunded(sku); });
    subscriptions_.add(store, EVENT_BILLING_EXT_RESTORE_FAILED, [this] { onRestoreFailed(); });
}

void PurchaseFlow::purchaseItem(Product& product) {
    switch (product.currencyType) {
    case REAL_MONEY_CURRENCY:
        // The store asks for its own confirmation.
        doPurchaseItem(product);
        break;
    case STANDARD_GAME_CURRENCY:
    case PREMIUM_GAME_CURRENCY:
        if (canAfford(product)) {
            doConfirmPurchase(product);
        } else if (Product* pack = build().isBrowser() ? nullptr : getCurrencyPack(product, billing_)) {
            doOfferPurchaseCurrency(*pack);
        } else {
            doShowNotEnoughFunds();
        }
        break;
    default: break; // It has no price.
    }
}

void PurchaseFlow::restorePurchases() {
    doRestorePurchases();
    GameBase::extensions().flurryLogEvent(FLURRY_EVENT_IN_APPS_RESTORE_REQUEST);
}

void PurchaseFlow::doConfirmPurchase(Product& product) {
    ask(GAME_STATE_PURCHASE_CONFIRMATION, product);
}

void PurchaseFlow::doOfferPurchaseCurrency(Product& pack) {
    ask(GAME_STATE_CURRENCY_OFFER_PURCHASE_CONFIRMATION, pack);
}

void PurchaseFlow::doShowNotEnoughFunds() {
    states_.pushState(GAME_STATE_NOT_ENOUGH_FUNDS_CONFIRMATION);
}

void PurchaseFlow::doPurchaseItem(Product& product) {
    if (product.currencyType == REAL_MONEY_CURRENCY) {
        store_.purchaseItem(billing_.getIAP(product.iapId));
    } else if (canAfford(product)) {
        billing_.addCredits(product.currencyType, -product.cost);
        billing_.dispatch(EVENT_PRODUCT_PURCHASED, product);
    } else {
        // A refund has taken the coins while the question was open.
        doShowNotEnoughFunds();
    }
}

void PurchaseFlow::doRestorePurchases() {
    store_.restorePurchases();
}

void PurchaseFlow::ask(std::string_view question, Product& product) {
    // The state machine drops a push while it is in a transition, or while the question is up already; the
    // question that is up goes on asking about its own product.
    if (states_.transitioning() || states_.isStateStacked(question)) {
        return;
    }
    pending_ = &product;
    states_.pushState(question);
}

bool PurchaseFlow::canAfford(const Product& product) const {
    return billing_.credits(product.currencyType) >= product.cost;
}

void PurchaseFlow::onEnterStarted(const TransitionData& transition) {
    const std::string_view dialog = transition.toId();
    if (dialog == GAME_STATE_RESTORE_INAPP_PURCHASES) {
        restorePurchases();
    } else if (isQuestion(dialog)) {
        shown_ = std::exchange(pending_, nullptr);
        if (auto* window = windowOf<BaseConfirmationWindow>(dialog); window && shown_) {
            window->setMessage(dialog == GAME_STATE_PURCHASE_CONFIRMATION
                                   ? confirmationMessage(*shown_)
                                   : offerMessage(*shown_, billing_.getIAP(shown_->iapId)));
        }
    }
}

void PurchaseFlow::onExitFinished(const TransitionData& transition) {
    if (!isQuestion(transition.fromId())) {
        return;
    }
    // A yes to the offer sends the pack to the store. What the player wanted first is not bought with it:
    // they buy it again once the pack's coins have arrived.
    Product* product = std::exchange(shown_, nullptr);
    if (product && !product->owned && transition.data["purchase"].boolean()) {
        doPurchaseItem(*product);
    }
}

void PurchaseFlow::onPurchaseSucceeded(std::string_view sku) {
    Product* product = billing_.resolveProduct(sku);
    if (!product) {
        return;
    }
    // Asked before the shop hears of it, so that a product that the store reports again shows nothing.
    if (!product->owned && shopIsOnTop()) {
        states_.pushState(GAME_STATE_PURCHASE_SUCCESSFUL);
    }
    billing_.dispatch(EVENT_PRODUCT_PURCHASED, *product);
}

void PurchaseFlow::onPurchaseFailed() {
    if (build().store != STORE_AMAZON && shopIsOnTop()) {
        states_.pushState(GAME_STATE_PURCHASE_FAILED);
    }
    GameBase::extensions().flurryLogEvent(FLURRY_EVENT_IAP_FAILED);
}

void PurchaseFlow::onPurchaseCancelled() {
    GameBase::extensions().flurryLogEvent(FLURRY_EVENT_IAP_CANCELLED);
}

void PurchaseFlow::onPurchaseRefunded(std::string_view sku) {
    if (Product* product = billing_.resolveProduct(sku)) {
        billing_.dispatch(EVENT_PRODUCT_REFUNDED, *product);
        GameBase::extensions().flurryLogEvent(FLURRY_EVENT_PURCHASE_REFUNDED, {{"id", product->id}});
    }
}

void PurchaseFlow::onRestoreFailed() {
    if (states_.currentStateId() == GAME_STATE_RESTORE_INAPP_PURCHASES) {
        // Not over the restore dialog itself: the player hears of it once that dialog has closed.
        untoldRestoreFailure_ = states_.on(EVENT_RAISE, [this] {
            untoldRestoreFailure_.cancel();
            onRestoreFailed();
        });
        return;
    }
    untoldRestoreFailure_.cancel();
    if (shopIsOnTop() || states_.currentStateId() == GAME_STATE_SETTINGS) {
        states_.pushState(GAME_STATE_RESTORE_PURCHASES_FAILED);
    }
}

bool PurchaseFlow::shopIsOnTop() const {
    return states_.currentStateId() == GAME_STATE_SHOP || states_.currentStateId() == GAME_STATE_MORE;
}

} // namespace framework
