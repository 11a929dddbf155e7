#pragma once

#include "app/gameplay/Lanes.h"

#include <span>

// The heroes and levels, as a player meets them.
namespace tools::balance {

struct Named {
    int id;
    const char* name;
};

/// In the order of their cards, which is also the order of their prices.
inline constexpr Named SIDE_HEROES[] = {{0, "Foreman"}, {1, "Guard"}, {3, "Lumberjack"},  {5, "Exterminator"},
                                        {6, "Fencer"},  {9, "Chef"},  {10, "Electrician"}};
inline constexpr Named MIDDLE_HEROES[] = {
    {2, "Sexton"}, {4, "Service Robot"}, {7, "Roofer"}, {8, "Archer"}, {11, "Exorcist"}};

inline std::span<const Named> heroesFor(int lane) {
    return lane == app::QUEUE_CENTER ? std::span<const Named>(MIDDLE_HEROES) : SIDE_HEROES;
}

/// The place of a hero among the cards of a lane; -1 for one that does not stand there.
inline int rankIn(int lane, int heroId) {
    const auto heroes = heroesFor(lane);
    const auto found =
        std::find_if(heroes.begin(), heroes.end(), [&](Named hero) { return hero.id == heroId; });
    return found == heroes.end() ? -1 : static_cast<int>(found - heroes.begin());
}

using Party = app::PerLane<int>;

inline constexpr Party NEW_PARTY{0, 2, 1};
inline constexpr Party MIDDLING_PARTY{5, 7, 6};
inline constexpr Party BEST_PARTY{9, 11, 10};

inline constexpr std::array<Named, 5> CAMPAIGN{
    {{0, "Head Office"}, {1, "The Wards"}, {3, "The Crypt"}, {4, "The Foundry"}, {5, "Out of the Fire"}}};
inline constexpr std::array<Named, 2> ENDLESS{{{2, "Bottomless"}, {6, "Skyhook"}}};

/// A power-up's id is also that of the product that sells its uses.
inline constexpr std::array<Named, 4> POWER_UPS{
    {{0, "medikit"}, {1, "steroids"}, {2, "adrenaline"}, {3, "holy smite"}}};

// A hero's or a level's product is this plus its id.
inline constexpr int HERO_PRODUCTS = 100;
inline constexpr int LEVEL_PRODUCTS = 60;

} // namespace tools::balance
