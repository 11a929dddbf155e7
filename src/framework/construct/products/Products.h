#pragma once

#include "framework/construct/products/Product.h"

namespace framework {

class ClassRegistry;

/// The products of one catalogue that exist in this build. They stay where they are once read, and iterate
/// in the order of their ids.
class Products {
public:
    /// Adds the conditions and the currency actions, which catalogues name.
    static void registerClasses(ClassRegistry& classes);

    Products() = default;
    Products(const Products&) = delete;
    Products& operator=(const Products&) = delete;

    /// Takes a list of product elements, after billing has read its table of in-app purchases. Throws
    /// DataError for an element with no id, or with a class, purchase or product that does not exist.
    void readProducts(platform::Record catalogue);

    /// Null when there is none.
    const Product* find(int id) const;
    Product* find(int id);

    auto begin() { return products_.begin(); }
    auto end() { return products_.end(); }
    auto begin() const { return products_.begin(); }
    auto end() const { return products_.end(); }
    auto rbegin() { return products_.rbegin(); }
    auto rend() { return products_.rend(); }
    auto rbegin() const { return products_.rbegin(); }
    auto rend() const { return products_.rend(); }

private:
    /// Our own copy, since the products' records outlive the data library.
    std::shared_ptr<const platform::Json> catalogue_;
    std::vector<Product> products_;
};

} // namespace framework
