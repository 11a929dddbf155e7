#pragma once

#include "platform/core/Event.h"

#include <string>

/// The purchase packages of the three stores. A SKU is a store's name for a product.
namespace platform {

using Sku = std::string;
using Skus = std::vector<Sku>;

struct StoreListing {
    Sku sku;
    double price = 0;
    std::string priceText;
    bool consumable = false;
};

using StoreListings = std::vector<StoreListing>;

/// What the three packages have in common.
class StorePackage : public EventDispatcher {
public:
    /// With those of the SKUs asked about that the store sells.
    static constexpr Event<const StoreListings&> DETAILS_LOADED{"detailsLoaded"};
    static constexpr Event<> DETAILS_FAILED{"detailsFailed"};
    static constexpr Event<const Sku&> PURCHASE_SUCCEEDED{"purchaseSucceeded"};
    static constexpr Event<const Sku&> PURCHASE_FAILED{"purchaseFailed"};

    virtual bool isSupported() const = 0;
    virtual void loadDetails(const Skus& skus) = 0;
    /// Buys one.
    virtual void purchase(const Sku& sku) = 0;
};

class AppStore : public StorePackage {
public:
    static constexpr Event<const Sku&> PURCHASE_CANCELLED{"purchaseCancelled"};
    /// Follows one PURCHASE_SUCCEEDED for each restored product.
    static constexpr Event<> TRANSACTIONS_RESTORED{"transactionsRestored"};
    static constexpr Event<> RESTORE_FAILED{"restoreFailed"};

    /// False when the device's owner has switched purchases off.
    virtual bool canMakePurchases() const = 0;
    virtual void restoreTransactions() = 0;
    virtual void dispose() = 0;
};

/// Whatever is bought here stays in the inventory, and cannot be bought again, until it is consumed. A
/// cancelled purchase counts as a failed one.
class GooglePlay : public StorePackage {
public:
    static constexpr Event<> SERVICE_READY{"serviceReady"};
    static constexpr Event<> SERVICE_NOT_SUPPORTED{"serviceNotSupported"};
    static constexpr Event<const Sku&> CONSUME_SUCCEEDED{"consumeSucceeded"};
    static constexpr Event<const Sku&> CONSUME_FAILED{"consumeFailed"};
    static constexpr Event<const Skus&> INVENTORY_LOADED{"inventoryLoaded"};
    static constexpr Event<> INVENTORY_FAILED{"inventoryFailed"};

    virtual void startService(std::string_view publicKey) = 0;
    virtual void stopService() = 0;
    virtual void loadInventory() = 0;
    virtual void consume(const Sku& sku) = 0;
};

/// A cancelled purchase counts as a failed one here too.
class AmazonStore : public StorePackage {
public:
    struct Updates {
        Skus revoked;
        Skus receipts;
    };

    static constexpr Event<> SDK_AVAILABLE{"sdkAvailable"};
    static constexpr Event<const Sku&> ALREADY_ENTITLED{"alreadyEntitled"};
    static constexpr Event<const Sku&> SKU_INVALID{"skuInvalid"};
    static constexpr Event<const Updates&> PURCHASES_UPDATED{"purchasesUpdated"};
    static constexpr Event<> UPDATES_FAILED{"updatesFailed"};

    /// SDK_AVAILABLE follows.
    virtual void open() = 0;
    virtual void restoreTransactions() = 0;
};

} // namespace platform
