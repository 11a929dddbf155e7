#pragma once

#include "framework/construct/store/Store.h"
#include "platform/core/Singleton.h"

namespace app {

/// The game's shop: it knows the consumables, words the rows and rings the till.
class StoreManager final : public framework::Store, public platform::Singleton<StoreManager> {
public:
    void init(platform::Record config) override;

    void deactivateProduct(framework::Product& product, bool save = true) override;
    void processProductView(framework::ProductView& view) override;

    /// The shop plays it by itself only while its own window, or the more window, is open.
    void playItemPurchasedSound() const;

private:
    bool isRepeatable(int type) const override;
    void onPurchaseCompleted() override;

    int purchaseSoundId_ = -1;
};

} // namespace app
