#pragma once

#include "platform/ui/List.h"

namespace framework {
class ListCollection;
}

namespace app {

/// The rows of one collection of products, following its changes.
class ProductList final : public platform::List {
public:
    /// Without a collection it stays empty. `width` is the panel's, in design units.
    ProductList(framework::ListCollection* collection, double width);
};

} // namespace app
