#pragma once

#include <string>

namespace framework {
class Product;
}

namespace app {

/// A product's price as the cards and the rows write it.
struct PriceTag {
    /// Empty for a product that is not sold.
    std::string text;
    bool inCoins = false;

    static PriceTag of(const framework::Product& product);
};

} // namespace app
