/*
 * Holds the two balances and the table of in-app purchases, and links the store adaptor to the
 * purchase flow. init() reads the table and builds both helpers, and start() then connects to the
 * store. When the adaptor says it is ready, its prices are requested, and their arrival is passed
 * on as EVENT_IAP_UPDATED. Purchases and restores are handed to the flow, which comes back here to
 * look up SKUs and change balances.
 */
#include "framework/construct/billing/Billing.h"

#include "framework/BuildConfig.h"
#include "framework/GameBase.h"
#include "framework/construct/billing/BillingExt.h"
#include "framework/construct/billing/PurchaseFlow.h"
#include "framework/construct/store/Store.h"
#include "framework/core/Forgeline.h"
#include "platform/core/Numbers.h"
#include "platform/core/Reversed.h"
#include "platform/data/DataError.h"
#include "platform/runtime/Host.h"
#include "platform/runtime/Locale.h"

#include <nlohmann/json.hpp>

namespace framework {

using platform::Record;

namespace {

// Puts the currency code before the amount: code USD and an amount formatted as 1.99 give "USD
// 1.99".
std::string formatPrice(double price, std::string_view currencyLocale) {
    const platform::Locale& locale = Forgeline::instance().host().locale();
    std::string amount;
    locale.formatNumber(amount, price, 2, currencyLocale);
    return locale.currencyCode(currencyLocale) + " " + amount;
}

IAP readIAP(Record element) {
    const double price = element["price"].number();
    return {.id = element["id"].integer(),
            .productId = element["product-id"].text(),
            .price = price,
            .priceText = formatPrice(price, element["currency-locale"].text()),
            .consumable = element["consumable"].isTruthy()};
}

// A negative balance in the save is read as 0.
int readCredits(Record saved) {
    return std::max(saved.integer(), 0);
}

} // namespace

Billing::Billing() = default;
// Defined here because the header only declares the types behind the two unique_ptr members.
// Members go in reverse order, so the subscriptions and the flow are gone before the adaptor that
// they refer to.
Billing::~Billing() = default;

std::map<int, IAP> Billing::readIAPs(Record config) {
    std::map<int, IAP> iaps;
    for (const Record element : config["billing"]["iaps"].items()) {
        if (StoreCondition(nullptr, element["stores"]).evaluate()) {
            const IAP iap = readIAP(element);
            iaps[iap.id] = iap;
        }
    }
    return iaps;
}

void Billing::init(Record config) {
    iaps_ = readIAPs(config);

    // The table must be filled by now, since the adaptor's constructor passes it on to the
    // services. The flow comes next because it keeps a reference to the adaptor.
    billingExt_ = createBillingExt();
    flow_ = std::make_unique<PurchaseFlow>(*this, *billingExt_, GameBase::states());
    // An adaptor may send this from within start(), so the listener has to be in place before
    // that.
    subscriptions_.add(*billingExt_, EVENT_BILLING_EXT_READY, [this] { billingExt_->fetchProductDetails(); });
    subscriptions_.add(*billingExt_, EVENT_BILLING_EXT_PRODUCT_DETAILS_UPDATED,
                       [this] { dispatch(EVENT_IAP_UPDATED); });
}

void Billing::start() {
    billingExt_->start();
}

void Billing::finalize() {
    // There is no adaptor if the application quits before init() has run.
    if (billingExt_) {
        billingExt_->finalize();
    }
}

// Stores the value as given; the floor at 0 is kept by addCredits() and readCredits().
void Billing::setStandardCurrencyCredits(int credits) {
    balance_.standardCurrencyCredits = credits;
    dispatch(EVENT_BALANCE_CHANGED, balance_);
}

void Billing::setPremiumCurrencyCredits(int credits) {
    balance_.premiumCurrencyCredits = credits;
    dispatch(EVENT_BALANCE_CHANGED, balance_);
}

int Billing::credits(int currencyType) const {
    return currencyType == STANDARD_GAME_CURRENCY ? standardCurrencyCredits() : premiumCurrencyCredits();
}

void Billing::addCredits(int currencyType, double amount) {
    // The sum is formed as a double, so it cannot overflow an int before toInt() narrows it. A
    // balance of 100 with an amount of -150 gives -50, which becomes 0.
    const int sum = std::max(platform::toInt(credits(currencyType) + amount), 0);
    if (currencyType == STANDARD_GAME_CURRENCY) {
        setStandardCurrencyCredits(sum);
    } else {
        setPremiumCurrencyCredits(sum);
    }
}

const IAP& Billing::getIAP(int id) const {
    const auto found = iaps_.find(id);
    if (found == iaps_.end()) {
        throw platform::DataError("this store has no in-app purchase with this id", std::to_string(id));
    }
    return found->second;
}

std::vector<std::string> Billing::getIAPProductIdList() const {
    std::vector<std::string> skus;
    for (const auto& [id, iap] : platform::reversed(iaps_)) {
        if (!iap.productId.empty()) {
            skus.push_back(iap.productId);
        }
    }
    return skus;
}

// The pointer leads into the table itself, which is how the adaptors write prices. It stays good
// until init() replaces the table.
IAP* Billing::resolveIAP(std::string_view sku) {
    for (auto& [id, iap] : platform::reversed(iaps_)) {
        if (iap.productId == sku) {
            return &iap;
        }
    }
    return nullptr;
}

// Goes from the SKU to its table entry, then to the last product in the shop's list with that
// entry's id.
Product* Billing::resolveProduct(std::string_view sku) {
    const IAP* iap = resolveIAP(sku);
    for (Product& product : platform::reversed(GameBase::store().products())) {
        if (iap && product.iapId == iap->id) {
            return &product;
        }
    }
    return nullptr;
}

void Billing::purchaseItem(Product& product) {
    flow_->purchaseItem(product);
}

void Billing::restorePurchases() {
    flow_->restorePurchases();
}

void Billing::readSave(Record save) {
    // A save without this section leaves the balances as they are. Unlike the setters, reading
    // sends no EVENT_BALANCE_CHANGED.
    if (const Record section = save["billing"]; section.exists()) {
        balance_ = {readCredits(section["standardCurrencyCredits"]),
                    readCredits(section["premiumCurrencyCredits"])};
    }
}

void Billing::writeSave(platform::Json& save) const {
    save["billing"] = {{"standardCurrencyCredits", standardCurrencyCredits()},
                       {"premiumCurrencyCredits", premiumCurrencyCredits()}};
}

// Uses the setters so that listeners hear of it. The first of the two events still carries the old
// premium balance.
void Billing::erase() {
    setStandardCurrencyCredits(0);
    setPremiumCurrencyCredits(0);
}

} // namespace framework
