#pragma once

#include "framework/construct/products/GameAction.h"
#include "framework/construct/products/ProductCondition.h"
#include "framework/construct/products/ProductView.h"

#include <memory>

namespace framework {

class Products;

/// Anything that the player can buy, unlock or earn. Its records live as long as its catalogue.
class Product {
public:
    static constexpr int NONE = -1;

    int id = NONE;
    int type = NONE;             ///< An ITEM_TYPE.
    platform::Record configData; ///< Its catalogue element, until its view has been built.
    const Products* group = nullptr;
    int order = NONE; ///< Its place in the catalogue, and so in lists.
    ProductView* view = nullptr;
    std::vector<std::unique_ptr<GameAction>> actions;
    std::vector<std::unique_ptr<ProductCondition>> requirements;
    platform::Record customData; ///< Its "data", whose keys depend on the type.
    bool defaultOwned = false;
    bool owned = false;
    double cost = 0;
    int currencyType = NONE;
    int iapId = NONE;

    // For achievements only.
    int category = NONE;
    int target = NONE;
    bool earned = false;

    /// Empty until the lists of its catalogue have been built.
    std::string title() const { return view ? view->titleText : std::string(); }
};

} // namespace framework
