#pragma once

#include "platform/core/Event.h"

namespace framework {

class Billing;
class BillingExt;
class Product;
class StateManager;
struct TransitionData;

/// Leads a purchase through its dialogs to the payment, and acts on the store's answers whenever they come.
class PurchaseFlow {
public:
    PurchaseFlow(Billing& billing, BillingExt& store, StateManager& states);

    void purchaseItem(Product& product);
    void restorePurchases();

private:
    void ask(std::string_view dialog, Product& product);
    void offerCurrencyFor(const Product& product);
    void doPurchaseItem(Product& product);
    bool canAfford(const Product& product) const;

    void onEnterStarted(const TransitionData& transition);
    void onExitFinished(const TransitionData& transition);

    void onPurchaseSucceeded(std::string_view sku);
    void onPurchaseFailed();
    void onPurchaseRefunded(std::string_view sku);
    void onRestoreFailed();
    bool shopIsOnTop() const;

    Billing& billing_;
    BillingExt& store_;
    StateManager& states_;
    /// Set only for the length of a push, which the state machine may drop.
    Product* requested_ = nullptr;
    /// What the open dialog asks about. A later request cannot change what a "yes" pays for.
    Product* shown_ = nullptr;
    /// The store has answered while the restore dialog was up, and the player is told once it has closed.
    bool restoreFailureUntold_ = false;
    platform::Subscriptions subscriptions_;
};

} // namespace framework
