#pragma once

#include "balance/Outcome.h"
#include "balance/Roster.h"

namespace framework {
class Product;
}

namespace tools::balance {

/// When a career reached what. Times are minutes since the first launch, menus included.
struct Milestones {
    int runsToFirstHero = 0;
    int runsToFinish = 0;
    /// By place in the campaign.
    std::array<double, CAMPAIGN.size()> levelWon{};
    double end = 0;
    /// Titles, as they stand at the end.
    std::vector<std::string> achievementsLeft;
    int purchasesLeft = 0;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE(Milestones, runsToFirstHero, runsToFinish, levelWon, end, achievementsLeft,
                                   purchasesLeft)
};

/// A thrifty player's whole time with the game, from the first launch: every run is started and everything is
/// bought through the screens, with coins won in play.
class Career {
public:
    /// When the player gives up.
    static constexpr double PATIENCE_MINUTES = 8 * 60;

    explicit Career(int seed);

    /// Plays the campaign, then on for the achievements.
    Milestones live();

private:
    void winLevel(int levelId);
    void huntAchievements();
    Outcome run(int levelId, player::BotSettings settings);
    /// Buys the most wanted heroes and upgrades. Gives whether the party got stronger.
    bool invest();
    /// Buys what power-ups have run out, as far as the coins go.
    void restock();
    void field(const Party& party);
    double minutes();

    player::Player player_;
    int runs_ = 0;
    Milestones milestones_;
};

} // namespace tools::balance
