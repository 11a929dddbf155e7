/*
 * Adapts one test store to several package interfaces. The template implements what the packages
 * share and offers its subclasses three ways to reply: answer for a success or failure, sell for a
 * purchase, and reportLater for a result known in advance. Each passes a callback to the store,
 * which must outlive the front because only a reference is kept.
 */
#pragma once

#include "platform/services/local/TestStore.h"

namespace platform {

/// One store's package, served by the test store.
template <typename Package>
class TestStoreFront : public Package {
public:
    explicit TestStoreFront(TestStore& store) : store_(store) {}

    bool isSupported() const override { return store_.available(); }

    void loadDetails(const Skus& skus) override {
        StoreListings known;
        for (const Sku& sku : skus) {
            // SKUs that are not for sale are left out of the list; they do not make the request
            // fail.
            if (const StoreListing* listing = store_.find(sku)) {
                known.push_back(*listing);
            }
        }
        // The list is captured by value because the local one is gone by the time the answer runs.
        answer([this, known] { this->dispatch(Package::DETAILS_LOADED, known); }, Package::DETAILS_FAILED);
    }

protected:
    TestStore& store() const { return store_; }

    /// On a later frame, either runs `success` or sends `failure`.
    void answer(std::function<void()> success, const Event<>& failure) {
        // The event is captured by reference, so it has to outlive the wait for the outcome.
        store_.settle([this, success, &failure](Outcome outcome) {
            outcome == Outcome::SUCCEEDED ? success() : this->dispatch(failure);
        });
    }

    void sell(const Sku& sku, bool deliversConsumables, const Event<const Sku&>& cancelled) {
        store_.sell(sku, deliversConsumables, [this, sku, &cancelled](Outcome outcome) {
            // Only a cancelled purchase sends the caller's event. Passing PURCHASE_FAILED for it,
            // as two of the stores do, makes cancelling and failing look the same to the game.
            const auto& refused = outcome == Outcome::CANCELLED ? cancelled : Package::PURCHASE_FAILED;
            this->dispatch(outcome == Outcome::SUCCEEDED ? Package::PURCHASE_SUCCEEDED : refused, sku);
        });
    }

    void reportLater(const Event<const Sku&>& event, const Sku& sku) {
        store_.later([this, &event, sku] { this->dispatch(event, sku); });
    }

private:
    TestStore& store_;
};

/// When the test store refuses, purchases count as switched off.
class TestAppStore final : public TestStoreFront<AppStore> {
public:
    using TestStoreFront::TestStoreFront;

    bool canMakePurchases() const override { return store().conduct() != Conduct::REFUSE; }
    // Consumables are used up on delivery here, so they never enter the owned list and
    // restoreTransactions does not bring them back.
    void purchase(const Sku& sku) override { sell(sku, true, PURCHASE_CANCELLED); }
    void restoreTransactions() override;
    void dispose() override { store().trace("dispose"); }
};

class TestGooglePlay final : public TestStoreFront<GooglePlay> {
public:
    using TestStoreFront::TestStoreFront;

    void startService(std::string_view publicKey) override;
    void stopService() override { store().trace("stopService"); }
    void purchase(const Sku& sku) override;
    void loadInventory() override;
    void consume(const Sku& sku) override;
};

class TestAmazonStore final : public TestStoreFront<AmazonStore> {
public:
    using TestStoreFront::TestStoreFront;

    void open() override;
    void purchase(const Sku& sku) override;
    void restoreTransactions() override;
};

} // namespace platform
