/*
 * Builds the products of a catalogue in two passes. The first filters the elements, reads each one
 * that passes and sorts them by id; the second attaches requirements, which look up other products
 * and keep pointers to them. The order of ids is what lets find() search by halves, and the
 * position in the catalogue is kept separately for the lists.
 */
#include "framework/construct/products/Products.h"

#include "framework/GameBase.h"
#include "framework/construct/billing/Billing.h"
#include "framework/construct/products/CurrencyActions.h"
#include "framework/core/ClassRegistry.h"
#include "platform/data/DataError.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <utility>

namespace framework {

using platform::Record;

namespace {

std::unique_ptr<ProductCondition> readCondition(Record entry, const Product* product) {
    // The argument types here are the ones that registerClasses() gives for each condition.
    return ClassRegistry::instance().create<ProductCondition, const Product*, Record>(entry["class"].text(),
                                                                                      product, entry["data"]);
}

bool passesFilters(Record element) {
    const std::vector<Record> filters = element["filters"].items();
    // Runs from the last filter to the first and stops at the first that fails, so the conditions
    // before that one are not even created. An element without filters passes.
    return std::all_of(filters.rbegin(), filters.rend(),
                       [](Record filter) { return readCondition(filter, nullptr)->evaluate(); });
}

void readPrice(Record element, Product& product) {
    // An in-app purchase takes its price from billing, and any "cost" or "currency-type" beside
    // its "iap-id" is ignored.
    if (element["iap-id"].text().empty()) {
        product.currencyType = element["currency-type"].integer(Product::NONE);
        product.cost = element["cost"].number();
    } else {
        product.iapId = element["iap-id"].integer(Product::NONE);
        product.currencyType = REAL_MONEY_CURRENCY;
        product.cost = GameBase::billing().getIAP(product.iapId).price;
    }
}

Product readProduct(Record element) {
    Product product;
    product.id = element["id"].integer(Product::NONE);
    // A missing id reads as -1 and is refused too, which keeps -1 free to mean no product.
    if (product.id < 0) {
        throw platform::DataError("a product needs an id of 0 or more", element["id"].text());
    }
    product.type = element["type"].integer(Product::NONE);
    product.configData = element;
    product.customData = element["data"];
    product.owned = product.defaultOwned = element["owned"].isTruthy();
    readPrice(element, product);
    for (const Record entry : element["actions"].items()) {
        product.actions.push_back(ClassRegistry::instance().create<GameAction>(entry["class"].text()));
        product.actions.back()->setData(entry["data"]);
    }
    return product;
}

} // namespace

void Products::registerClasses(ClassRegistry& classes) {
    classes.add<ProductCondition, ProductOwnedCondition, const Product*, Record>(
        "framework::ProductOwnedCondition");
    classes.add<ProductCondition, PlatformCondition, const Product*, Record>("framework::PlatformCondition");
    classes.add<ProductCondition, StoreCondition, const Product*, Record>("framework::StoreCondition");
    classes.add<GameAction, ActionGiveStandardCurrency>("framework::ActionGiveStandardCurrency");
    classes.add<GameAction, ActionGivePremiumCurrency>("framework::ActionGivePremiumCurrency");
}

void Products::readProducts(Record catalogue) {
    products_.clear();
    // The records in the products refer to this copy, so it has to last as long as they do.
    catalogue_ = std::make_shared<const platform::Json>(catalogue.json());

    std::map<int, Product> byId;
    int order = 0;
    for (const Record element : Record(*catalogue_).items()) {
        if (passesFilters(element)) {
            Product product = readProduct(element);
            product.group = this;
            product.order = order;
            // When two elements that pass share an id, the later one replaces the earlier, and its
            // place in the catalogue counts.
            byId[product.id] = std::move(product);
        }
        // Elements that were filtered out count as well. With ids 7, 3 and 5, where 3 is filtered
        // out, product 7 gets order 0 and product 5 gets order 2, while products_ holds 5 before
        // 7.
        ++order;
    }
    for (auto& [id, product] : byId) {
        products_.push_back(std::move(product));
    }

    // Only now, since a requirement may name a product further down the catalogue.
    for (Product& product : products_) {
        for (const Record entry : product.configData["requirements"].items()) {
            // The condition keeps the address of its product, so products_ must not grow or be
            // reordered from here on.
            product.requirements.push_back(readCondition(entry, &product));
        }
    }
}

const Product* Products::find(int id) const {
    const auto found =
        std::partition_point(begin(), end(), [id](const Product& product) { return product.id < id; });
    return found != end() && found->id == id ? &*found : nullptr;
}

Product* Products::find(int id) {
    return const_cast<Product*>(std::as_const(*this).find(id));
}

} // namespace framework
