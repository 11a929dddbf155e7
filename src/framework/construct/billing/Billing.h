#pragma once

#include "framework/SaveParticipant.h"
#include "framework/construct/billing/IAP.h"

#include <map>

namespace framework {

class BillingExt;
class Product;
class PurchaseFlow;

/// The player's two balances.
struct BalanceData {
    int standardCurrencyCredits = 0;
    int premiumCurrencyCredits = 0;
};

/// After every write of either balance.
inline constexpr platform::Event<const BalanceData&> EVENT_BALANCE_CHANGED{"EVENT_BALANCE_CHANGED"};
/// The price texts are now the store's own.
inline constexpr platform::Event<> EVENT_IAP_UPDATED{"EVENT_IAP_UPDATED"};
/// The product has been paid for. The shop hears it first, so later listeners find it activated.
inline constexpr platform::Event<Product&> EVENT_PRODUCT_PURCHASED{"EVENT_PRODUCT_PURCHASED"};
inline constexpr platform::Event<Product&> EVENT_PRODUCT_REFUNDED{"EVENT_PRODUCT_REFUNDED"};

/// Keeps the balances and the table of in-app purchases, and takes every payment.
class Billing : public platform::EventDispatcher, public SaveParticipant {
public:
    Billing();
    ~Billing() override;

    /// The records of the data file "dat01" that this build's store sells, by id. Of two with one id, the
    /// later is kept.
    static std::map<int, IAP> readIAPs(platform::Record config);
    /// Takes the data file "dat01".
    void init(platform::Record config);
    /// Connects to the store, which may deliver a purchase at once. Call it when the save has been read and
    /// can be written, or that purchase would be lost.
    void start();
    /// Lets go of the store, when the application quits.
    void finalize();

    // A change of balance asks for no save.
    int standardCurrencyCredits() const { return balance_.standardCurrencyCredits; }
    void setStandardCurrencyCredits(int credits);
    int premiumCurrencyCredits() const { return balance_.premiumCurrencyCredits; }
    void setPremiumCurrencyCredits(int credits);
    /// The balance in STANDARD_GAME_CURRENCY or PREMIUM_GAME_CURRENCY.
    int credits(int currencyType) const;
    /// Adds or takes. The sum is cut to a whole number, and neither overflows nor falls below 0.
    void addCredits(int currencyType, double amount);

    /// By id, for this build's store.
    const std::map<int, IAP>& iaps() const { return iaps_; }
    /// Throws DataError when there is none.
    const IAP& getIAP(int id) const;
    std::vector<std::string> getIAPProductIdList() const;
    /// These two give null for an unknown SKU, and the highest id where several match.
    IAP* resolveIAP(std::string_view sku);
    Product* resolveProduct(std::string_view sku);

    /// Asks the player, or the store, and sends EVENT_PRODUCT_PURCHASED if it comes to a payment.
    void purchaseItem(Product& product);
    /// What the store gives back arrives as ordinary purchases.
    void restorePurchases();

    void readSave(platform::Record save) override;
    void writeSave(platform::Json& save) const override;
    void erase() override;

protected:
    /// The adaptor for this build's store.
    virtual std::unique_ptr<BillingExt> createBillingExt() = 0;

private:
    BalanceData balance_;
    std::map<int, IAP> iaps_;
    std::unique_ptr<BillingExt> billingExt_;
    std::unique_ptr<PurchaseFlow> flow_;
    platform::Subscriptions subscriptions_;
};

} // namespace framework
