#pragma once

#include "platform/core/Event.h"

namespace framework {

class Billing;
class BillingExt;
class Product;
class StateManager;
struct TransitionData;

/// Leads a purchase through its dialogs to the payment, and acts on the store's answers whenever they come.
///
/// A purchase runs in steps. One with coins or premium currency first asks: it confirms the price, offers
/// the smallest currency pack that covers what is missing, or says that funds are short; a yes to either
/// question pays for what it showed. One with real money goes to the store at once, which asks the player
/// itself and answers later. Nothing checks the network: a store that cannot be reached answers so.
class PurchaseFlow {
public:
    PurchaseFlow(Billing& billing, BillingExt& store, StateManager& states);

    void purchaseItem(Product& product);
    void restorePurchases();

private:
    // The steps.
    void doConfirmPurchase(Product& product);
    void doOfferPurchaseCurrency(Product& pack);
    void doShowNotEnoughFunds();
    void doPurchaseItem(Product& product);
    void doRestorePurchases();

    /// Pushes a question about `product`, unless the state machine would drop the push.
    void ask(std::string_view question, Product& product);
    bool canAfford(const Product& product) const;

    // The dialogs.
    void onEnterStarted(const TransitionData& transition);
    void onExitFinished(const TransitionData& transition);

    // The store's answers.
    void onPurchaseSucceeded(std::string_view sku);
    void onPurchaseFailed();
    void onPurchaseCancelled();
    void onPurchaseRefunded(std::string_view sku);
    void onRestoreFailed();
    bool shopIsOnTop() const;

    Billing& billing_;
    BillingExt& store_;
    StateManager& states_;
    /// What the question that has been pushed will ask about, until it enters.
    Product* pending_ = nullptr;
    /// What the open question asks about. A later request cannot change what its yes pays for.
    Product* shown_ = nullptr;
    /// Listens for the raise that follows the restore dialog, while a failure that came during it is untold.
    platform::Subscription untoldRestoreFailure_;
    platform::Subscriptions subscriptions_;
};

} // namespace framework
