#pragma once

#include "framework/SaveParticipant.h"
#include "framework/construct/products/ManagedListData.h"
#include "framework/construct/products/Products.h"

namespace framework {

inline constexpr platform::Event<const Product&> EVENT_PRODUCT_ACTIVATED{"EVENT_PRODUCT_ACTIVATED"};
inline constexpr platform::Event<const Product&> EVENT_PRODUCT_DEACTIVATED{"EVENT_PRODUCT_DEACTIVATED"};

/// The shop: it owns the catalogue, gives a product its effect once it is paid for or unlocked, and takes the
/// effect back on a refund.
class Store : public platform::EventDispatcher, public SaveParticipant, public IListDataHandler {
public:
    /// Takes the data file "dat12", after billing has read its own.
    virtual void init(platform::Record config);

    Products& products() { return products_; }
    const Products& products() const { return products_; }

    /// Starts buying, unless the product is owned. Requirements are for the caller to respect.
    void purchase(int id);
    /// Runs the product's actions, also when it is owned already.
    void activateProduct(Product& product, bool save = true);
    virtual void deactivateProduct(Product& product, bool save = true);

    ListCollection* getListCollection(std::string_view category) override;
    void actionTriggered(int id) override;

    /// Sets ownership only: what the products gave is in the sections of other managers.
    void readSave(platform::Record save) override;
    void writeSave(platform::Json& save) const override;
    void erase() override;

protected:
    /// Products of such a type are never owned, so they can be bought again.
    virtual bool isRepeatable(int type) const;
    /// Follows the activation of a product that has been paid for.
    virtual void onPurchaseCompleted() {}

private:
    void onProductPurchased(Product& product);
    void setOwned(Product& product, bool owned) const;
    void announceChange(bool save);

    Products products_;
    ManagedListData listData_;
    platform::Subscriptions subscriptions_;
};

} // namespace framework
