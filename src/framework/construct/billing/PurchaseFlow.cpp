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

/// The smallest pack that covers the shortfall, or null.
Product* getCurrencyPack(int currencyType, int shortfall) {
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
    subscriptions_.add(states, EVENT_RAISE, [this] {
        if (restoreFailureUntold_) {
            onRestoreFailed();
        }
    });

    subscriptions_.add(store, EVENT_BILLING_EXT_PURCHASE_SUCCEEDED,
                       [this](std::string_view sku) { onPurchaseSucceeded(sku); });
    subscriptions_.add(store, EVENT_BILLING_EXT_PURCHASE_FAILED, [this] { onPurchaseFailed(); });
    subscriptions_.add(store, EVENT_BILLING_EXT_PURCHASE_CANCELLED,
                       [] { GameBase::extensions().flurryLogEvent(FLURRY_EVENT_IAP_CANCELLED); });
    subscriptions_.add(store, EVENT_BILLING_EXT_PURCHASE_REFUNDED,
                       [this](std::string_view sku) { onPurchaseRefunded(sku); });
    subscriptions_.add(store, EVENT_BILLING_EXT_RESTORE_FAILED, [this] { onRestoreFailed(); });
}

void PurchaseFlow::purchaseItem(Product& product) {
    switch (product.currencyType) {
    case REAL_MONEY_CURRENCY:
        doPurchaseItem(product); // The store asks for its own confirmation.
        break;
    case STANDARD_GAME_CURRENCY:
    case PREMIUM_GAME_CURRENCY:
        if (canAfford(product)) {
            ask(GAME_STATE_PURCHASE_CONFIRMATION, product);
        } else {
            offerCurrencyFor(product);
        }
        break;
    default: break;
    }
}

void PurchaseFlow::restorePurchases() {
    store_.restorePurchases();
    GameBase::extensions().flurryLogEvent(FLURRY_EVENT_IN_APPS_RESTORE_REQUEST);
}

void PurchaseFlow::ask(std::string_view dialog, Product& product) {
    requested_ = &product;
    states_.pushState(dialog);
    requested_ = nullptr;
}

void PurchaseFlow::offerCurrencyFor(const Product& product) {
    const int shortfall = toInt(product.cost - billing_.credits(product.currencyType));
    if (Product* pack = build().isBrowser() ? nullptr : getCurrencyPack(product.currencyType, shortfall)) {
        ask(GAME_STATE_CURRENCY_OFFER_PURCHASE_CONFIRMATION, *pack);
    } else {
        states_.pushState(GAME_STATE_NOT_ENOUGH_FUNDS_CONFIRMATION);
    }
}

void PurchaseFlow::doPurchaseItem(Product& product) {
    if (product.currencyType == REAL_MONEY_CURRENCY) {
        store_.purchaseItem(billing_.getIAP(product.iapId));
    } else if (canAfford(product)) {
        billing_.addCredits(product.currencyType, -product.cost);
        billing_.dispatch(EVENT_PRODUCT_PURCHASED, product);
    } else {
        // A refund has taken the coins while the dialog was open.
        states_.pushState(GAME_STATE_NOT_ENOUGH_FUNDS_CONFIRMATION);
    }
}

bool PurchaseFlow::canAfford(const Product& product) const {
    return billing_.credits(product.currencyType) >= product.cost;
}

void PurchaseFlow::onEnterStarted(const TransitionData& transition) {
    const std::string_view dialog = transition.toId();
    if (dialog == GAME_STATE_RESTORE_INAPP_PURCHASES) {
        restorePurchases();
    } else if (isQuestion(dialog)) {
        shown_ = requested_;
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

void PurchaseFlow::onPurchaseRefunded(std::string_view sku) {
    if (Product* product = billing_.resolveProduct(sku)) {
        billing_.dispatch(EVENT_PRODUCT_REFUNDED, *product);
        GameBase::extensions().flurryLogEvent(FLURRY_EVENT_PURCHASE_REFUNDED, {{"id", product->id}});
    }
}

void PurchaseFlow::onRestoreFailed() {
    restoreFailureUntold_ = states_.currentStateId() == GAME_STATE_RESTORE_INAPP_PURCHASES;
    if (shopIsOnTop() || states_.currentStateId() == GAME_STATE_SETTINGS) {
        states_.pushState(GAME_STATE_RESTORE_PURCHASES_FAILED);
    }
}

bool PurchaseFlow::shopIsOnTop() const {
    return states_.currentStateId() == GAME_STATE_SHOP || states_.currentStateId() == GAME_STATE_MORE;
}

} // namespace framework
