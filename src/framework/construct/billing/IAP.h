#pragma once

#include <string>

namespace framework {

/// Something that the build's store sells for real money.
struct IAP {
    int id = -1;
    std::string productId; ///< The store's name for it.
    double price = 0;
    std::string priceText; ///< From the data file, until the store has told its own.
    bool consumable = false;
};

} // namespace framework
