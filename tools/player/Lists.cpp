/*
 * Brings list items into view with the mouse wheel, so that they can be tapped. Cards, rows and
 * their taps all build on revealItem(), which rewinds the list and then creeps forward to the
 * item. Lists may have no renderer for an item out of view, so items are looked up again after
 * scrolling.
 */
#include "player/Lists.h"

#include "app/screens/tabbed/CustomListItemRenderer.h"
#include "framework/construct/products/Product.h"

namespace tools::player {

using platform::ItemRenderer;
using platform::List;

ItemRenderer& revealItem(Player& player, List& list, int index) {
    player.reach(list.name());
    const platform::Point middle = list.globalBounds().center();
    const auto turnWheel = [&](double notches) {
        // An unchanged position means that the list has reached its end in that direction.
        const double before = list.scrollPosition();
        player.host().wheel(middle, notches);
        return list.scrollPosition() != before;
    };
    const auto liesAhead = [&] {
        const ItemRenderer* item = list.rendererOf(index);
        // An item without a renderer counts as ahead, because the search begins at the start of
        // the list.
        return !item || along(list.axis(), item->globalBounds().center() - middle) > 0;
    };
    while (turnWheel(-100)) {
    }
    // Stops once the item's centre reaches the list's middle. Items near the end may stay short of
    // it, as the list stops moving first.
    while (liesAhead() && turnWheel(0.25)) {
    }
    if (!list.rendererOf(index)) {
        throw std::runtime_error("the list has no item " + std::to_string(index));
    }
    return *list.rendererOf(index);
}

ItemRenderer& revealCard(Player& player, int index) {
    return revealItem(player, player.get<List>("strip"), index);
}

void tapCard(Player& player, int index) {
    player.tap(*revealCard(player, index).childByName("skinButton"));
}

void selectTab(Player& player, int index) {
    player.tap("tabBar/tab" + std::to_string(index));
}

ItemRenderer& revealRow(Player& player, int productId) {
    List& list = player.get<List>("products");
    // Needs no upper bound: past the last row, revealItem() throws and ends the search.
    for (int index = 0;; ++index) {
        auto& row = dynamic_cast<app::CustomListItemRenderer&>(revealItem(player, list, index));
        if (row.data().product->id == productId) {
            return row;
        }
    }
}

void tapRow(Player& player, int productId) {
    player.tap(revealRow(player, productId));
}

} // namespace tools::player
