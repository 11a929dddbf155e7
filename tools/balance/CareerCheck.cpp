/*
 * Plays whole careers, one for each seed of the trials, and sums them up as figures on the game's
 * pace. Each Career gives its Milestones, and samples across them become means and extremes, some
 * with a limit. Achievements are counted by title as well, to show which ones are missed.
 */
#include "balance/Career.h"
#include "balance/Checks.h"

#include "platform/data/Format.h"

namespace tools::balance {

Figures checkCareer(Trials& trials) {
    const std::vector<Milestones> careers = trials.forEachSeed([](int seed) { return Career(seed).live(); });
    const auto whenWon = [&](std::size_t place) {
        return Sample(careers, [&](const Milestones& career) { return career.levelWon[place]; });
    };

    const Sample firstHero(careers, &Milestones::runsToFirstHero);
    // A career that never got a hero has 0 here. With 2, 0 and 3 runs the most would be 3 and hide
    // it, so the figure becomes NaN.
    Figures figures{{"most runs to the first hero", firstHero.least() > 0 ? firstHero.most() : NAN, "", 3}};
    for (std::size_t place = 0; place < CAMPAIGN.size(); ++place) {
        figures.push_back(
            {platform::format("%s won after", CAMPAIGN[place].name), whenWon(place).mean(), "min"});
    }
    // Times run from the first launch, so the last level's is the length of the campaign. A career
    // that gave up has the time of giving up there, at least 480 minutes, and so exceeds the limit
    // of 180.
    const Sample campaign = whenWon(CAMPAIGN.size() - 1);
    figures.push_back({.name = "shortest campaign", .value = campaign.least(), .unit = "min", .least = 45});
    figures.push_back({.name = "longest campaign", .value = campaign.most(), .unit = "min", .most = 180});
    figures.push_back({"runs in a campaign", Sample(careers, &Milestones::runsToFinish).mean()});

    std::map<std::string, int> missing;
    for (const Milestones& career : careers) {
        for (const std::string& title : career.achievementsLeft) {
            // A title gets an entry only when some career missed it. If one misses A and another A
            // and B, the size is 2 and the counts are 2 and 1.
            ++missing[title];
        }
    }
    figures.push_back(
        {"achievements that some career did not earn", static_cast<double>(missing.size()), "", 0});
    for (const auto& [title, count] : missing) {
        figures.push_back({platform::format("careers without \"%s\"", title), static_cast<double>(count)});
    }
    // A career with achievements still open counts with the time at which it gave up.
    figures.push_back({"the last achievement earned after", Sample(careers, &Milestones::end).mean(), "min"});
    figures.push_back(
        {"heroes and upgrades not bought by then", Sample(careers, &Milestones::purchasesLeft).mean()});
    return figures;
}

} // namespace tools::balance
