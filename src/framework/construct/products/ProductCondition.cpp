/*
 * Evaluates catalogue conditions, either against the ownership of another product or against the
 * codes of this build. Ownership is read afresh at each call, while the product to look at is
 * found once, on construction.
 */
#include "framework/construct/products/ProductCondition.h"

#include "framework/BuildConfig.h"
#include "framework/construct/products/Products.h"
#include "platform/data/DataError.h"

#include <algorithm>

namespace framework {

namespace {

bool lists(platform::Record codes, int code) {
    const std::vector<double> listed = codes.numbers();
    return std::find(listed.begin(), listed.end(), code) != listed.end();
}

} // namespace

ProductOwnedCondition::ProductOwnedCondition(const Product* product, platform::Record data)
    : ProductCondition(product, data),
      required_(product ? product->group->find(data["id"].integer(-1)) : nullptr) {
    if (!required_) {
        throw platform::DataError("a condition needs a product that it cannot find", data["id"].text());
    }
}

bool ProductOwnedCondition::evaluate() const {
    return required_->owned;
}

std::string ProductOwnedCondition::description() const {
    return required_->title();
}

bool PlatformCondition::evaluate() const {
    return lists(data(), build().platform);
}

bool StoreCondition::evaluate() const {
    return lists(data(), build().store);
}

} // namespace framework
