#pragma once

#include "platform/ui/List.h"
#include "player/Player.h"

// How the scripted player works the card strips and the tabbed windows.
namespace tools::player {

/// Turns the mouse wheel until the item is as near the middle of its list as it gets.
platform::ItemRenderer& revealItem(Player& player, platform::List& list, int index);

/// The card at this place of the front-most strip, scrolled into view.
platform::ItemRenderer& revealCard(Player& player, int index);
void tapCard(Player& player, int index);

/// Tab 0 leads back.
void selectTab(Player& player, int index);
/// The row of this product in the list that is showing, scrolled into view.
platform::ItemRenderer& revealRow(Player& player, int productId);
void tapRow(Player& player, int productId);

} // namespace tools::player
