#pragma once

#include "player/Player.h"

// What a player does between two runs. Each begins on the main menu, and all but `enterLevel` end there.
namespace tools::balance {

void enterLevel(player::Player& player, int levelId);
/// Puts the hero into the lane, buying it if need be.
void fieldHero(player::Player& player, int lane, int heroId);
/// A pack of a power-up, or an upgrade.
void buyInShop(player::Player& player, int productId);

/// Begins on the results screen.
void leaveResults(player::Player& player);

} // namespace tools::balance
