/*
 * Chooses a product's price text by its currency type: real money takes the billing entry's ready
 * text, game currency a formatted whole number marked as coins, and other types give an empty tag.
 */
#include "app/screens/PriceTag.h"

#include "app/Constants.h"
#include "framework/GameBase.h"
#include "framework/construct/billing/Billing.h"
#include "framework/construct/products/Product.h"
#include "framework/util/Util.h"
#include "platform/core/Numbers.h"

namespace app {

PriceTag PriceTag::of(const framework::Product& product) {
    switch (product.currencyType) {
    case REAL_MONEY_CURRENCY: return {framework::GameBase::billing().getIAP(product.iapId).priceText, false};
    case STANDARD_GAME_CURRENCY: return {framework::formatInt(platform::toInt(product.cost)), true};
    default: return {};
    }
}

} // namespace app
