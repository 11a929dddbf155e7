#pragma once

#include "platform/data/Record.h"

namespace framework {

class Product;

/// A test from a catalogue. As a filter it decides whether a product exists in this build; as a requirement,
/// whether it may be bought yet.
class ProductCondition {
public:
    /// `product` is the one that has the requirement; a filter has none.
    ProductCondition(const Product* product, platform::Record data) : product_(product), data_(data) {}
    virtual ~ProductCondition() = default;

    virtual bool evaluate() const = 0;
    /// Names what is missing.
    virtual std::string description() const { return {}; }

    const Product* product() const { return product_; }
    platform::Record data() const { return data_; }

private:
    const Product* product_;
    platform::Record data_;
};

/// Holds once the product "id" of the same catalogue is owned.
class ProductOwnedCondition final : public ProductCondition {
public:
    /// Throws DataError as a filter, and when the catalogue has no such product.
    ProductOwnedCondition(const Product* product, platform::Record data);

    bool evaluate() const override;
    std::string description() const override;

private:
    const Product* required_;
};

/// Holds in builds for one of the listed platform codes.
class PlatformCondition final : public ProductCondition {
public:
    using ProductCondition::ProductCondition;

    bool evaluate() const override;
};

/// Holds in builds for one of the listed store codes.
class StoreCondition final : public ProductCondition {
public:
    using ProductCondition::ProductCondition;

    bool evaluate() const override;
};

} // namespace framework
