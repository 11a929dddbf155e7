#pragma once

#include "platform/services/Stores.h"
#include "platform/services/local/StandIn.h"

namespace platform {

/// The one shop behind all three store packages. It charges nothing, and keeps what is owned in a file of its
/// own, so that purchases can be restored after the game was reset.
class TestStore final : public StandIn {
public:
    explicit TestStore(Host& host) : StandIn(host, "test-store") {}

    using StandIn::later;
    using StandIn::settle;
    using StandIn::trace;

    StoreListings& listings() { return listings_; }
    /// Null for a SKU that is not for sale.
    const StoreListing* find(const Sku& sku) const;

    /// Asks the player. What is bought is owned from then on, unless it is used up on delivery.
    void sell(const Sku& sku, bool deliversConsumables, OutcomeHandler handler);
    Skus owned() const { return list("owned"); }
    bool owns(const Sku& sku) const;
    /// False when it is not owned.
    bool consume(const Sku& sku);
    /// Takes a purchase back, as the store's staff might.
    void refund(const Sku& sku);
    /// The refunds that have not been reported yet.
    Skus takeRefunds();

private:
    Skus list(const char* name) const;
    /// False, and nothing changes, when it cannot be written down.
    bool setMember(const char* name, const Sku& sku, bool member);

    StoreListings listings_;
};

} // namespace platform
