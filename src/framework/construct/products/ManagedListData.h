#pragma once

#include "framework/construct/products/ContentHandlers.h"
#include "framework/construct/products/ListCollection.h"

#include <deque>
#include <map>

namespace framework {

class Products;

/// The views of one catalogue, sorted into a list for each content category.
class ManagedListData {
public:
    /// Gives every product its view, and has `handler` complete the texts. Call it once.
    void build(IListDataHandler& handler, Products& products);

    /// Null when nothing is listed under the category.
    ListCollection* listCollection(std::string_view category);

    /// Works out again which requirements the listed products lack.
    void check();
    /// Drops transient rows and has the others shown again.
    void refresh();
    /// Both, after a change of ownership or prices.
    void update();

private:
    std::deque<ProductView> views_;
    std::map<std::string, ListCollection, std::less<>> listCollections_;
};

} // namespace framework
