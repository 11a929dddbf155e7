/*
 * A scrolling column of product rows whose number follows a collection. The row width comes from
 * the panel width, and each change event makes the list read the collection's length again.
 */
#include "app/screens/tabbed/ProductList.h"

#include "app/screens/ScrollPanels.h"
#include "app/screens/tabbed/CustomListItemRenderer.h"
#include "framework/construct/products/ListCollection.h"

namespace app {

namespace {

constexpr double LIST_ITEM_GAP = 5;
constexpr platform::Padding LIST_PADDING{.top = 25, .right = 30, .bottom = 15, .left = 15};

// A panel 640 wide leaves rows of 640 - 15 - 30 = 595.
double rowWidth(double panelWidth) {
    return panelWidth - LIST_PADDING.left - LIST_PADDING.right;
}

} // namespace

ProductList::ProductList(framework::ListCollection* collection, double width)
    : List(platform::Axis::VERTICAL,
           {.itemSize = {rowWidth(width), CustomListItemRenderer::HEIGHT},
            .gap = LIST_ITEM_GAP,
            .padding = LIST_PADDING},
           [collection, width] {
               // Relies on the list asking for no rows while no item count was set, as with a null
               // collection. Each row keeps a reference, so the collection must outlive them.
               return std::make_shared<CustomListItemRenderer>(*collection, rowWidth(width));
           }) {
    setName("products");
    styleScroller(*this, platform::Axis::VERTICAL);
    if (collection) {
        setItemCount(collection->length());
        listen(*collection, framework::EVENT_COLLECTION_CHANGED,
               [this, collection] { setItemCount(collection->length()); });
    }
}

} // namespace app
