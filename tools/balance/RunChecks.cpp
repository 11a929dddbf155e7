/*
 * Turns played trials into the report's figures, many of them with a least or most value that they
 * must keep to. Each check describes its cases as trials, has them played, and reduces the
 * outcomes to a rate, a mean or an extreme. Several checks set a bound from the figure computed
 * just before, so the order of levels, heroes and upgrades in the loops is part of the test.
 * Trials given to `play` are remembered, so checks may ask for the same case again at no cost,
 * while those given to `playOnce` are played anew.
 */
#include "balance/Checks.h"

#include "platform/data/Format.h"

namespace tools::balance {
namespace {

using platform::format;
using Style = player::BotSettings::Style;

constexpr std::pair<Party, const char*> PARTIES[] = {
    {NEW_PARTY, "new party"}, {MIDDLING_PARTY, "middling party"}, {BEST_PARTY, "best party"}};

/// What one purchase of a power-up gives.
constexpr int PACK = 3;
// This is 5, not the number of campaign levels: ids are shared with the endless levels, which hold
// 2 and 6.
constexpr int LAST_LEVEL = CAMPAIGN.back().id;
/// The least difference between two margins that a player would notice.
constexpr double NOTICEABLE = 2;
constexpr double LONGEST_ENDLESS_MINUTES = 20;

// A win counts as 1 and a loss as 0, so 18 wins in 20 runs give 90. There must be at least one
// outcome, since the mean divides by their number.
double winRate(const Outcomes& outcomes) {
    return 100 * Sample(outcomes, &Outcome::won).mean();
}

// The margin is taken run by run and then averaged. A win with 0.4 of health left (40) and a loss
// at 0.8 of the enemies (-20) average to 10.
double marginOf(const Outcomes& outcomes) {
    return Sample(outcomes, &Outcome::margin).mean();
}

/// The best party with every upgrade, and one pack of each power-up.
Trial wellEquipped(int level) {
    return {.level = level, .party = BEST_PARTY, .uses = {PACK, PACK, PACK, PACK}, .upgraded = true};
}

std::vector<Named> allLevels() {
    std::vector<Named> levels(CAMPAIGN.begin(), CAMPAIGN.end());
    levels.insert(levels.end(), ENDLESS.begin(), ENDLESS.end());
    return levels;
}

// Copies the given trial once for each party and replaces only its party, so the style, level and
// equipment carry over.
std::vector<Trial> withEveryParty(Trial trial) {
    std::vector<Trial> trials;
    for (const Named& middle : MIDDLE_HEROES) {
        for (const Named& left : SIDE_HEROES) {
            for (const Named& right : SIDE_HEROES) {
                // Leaves out parties with the same hero on both sides, and mirror images of those
                // already listed. Seven side heroes make 21 pairs, and with five for the middle
                // that is 105 parties.
                if (left.id < right.id) {
                    trial.party = {left.id, middle.id, right.id};
                    trials.push_back(trial);
                }
            }
        }
    }
    return trials;
}

Figure longestRun(std::string name, const Outcomes& outcomes) {
    return {std::move(name), Sample(outcomes, &Outcome::seconds).most() / 60, "min", LONGEST_ENDLESS_MINUTES};
}

} // namespace

Figures checkFirstLevel(Trials& trials) {
    // The other fields keep their defaults, so this is level 0 with the new party. No save is
    // built for a first launch, so uses and upgrades set here would have no effect.
    const Outcomes& outcomes = trials.play({.firstLaunch = true});
    const Sample seconds(outcomes, &Outcome::seconds);
    return {{.name = "wins", .value = winRate(outcomes), .unit = "%", .least = 90},
            {.name = "shortest run", .value = seconds.least(), .unit = "s", .least = 60},
            {.name = "longest run", .value = seconds.most(), .unit = "s", .most = 150},
            {"lowest health", 100 * Sample(outcomes, &Outcome::lowestHealth).mean(), "%"},
            {"coins", Sample(outcomes, &Outcome::coins).mean()}};
}

Figures checkStyles(Trials& trials) {
    // Holding every lane must cost at least this much of the margin.
    constexpr double CLEARLY = 25;

    // A party that healed faster than it was hurt would never end its run, which fails the whole report.
    Figures figures{{"doing nothing, new party: wins of the first level",
                     winRate(trials.play({.style = Style::IDLE})), "%", 0},
                    {"doing nothing, all parties: wins of the first level",
                     winRate(trials.playOnce(withEveryParty({.style = Style::IDLE}))), "%", 0}};
    for (const Named& level : allLevels()) {
        figures.push_back(
            {format("doing nothing, best party: wins of %s", level.name),
             winRate(trials.play({.level = level.id, .party = BEST_PARTY, .style = Style::IDLE})), "%", 0});
    }
    const std::pair<Trial, const char*> matches[] = {
        {{}, "new party, first level"},
        {{.level = CAMPAIGN[2].id, .party = MIDDLING_PARTY}, "middling party, The Crypt"},
        {{.level = CAMPAIGN[3].id, .party = BEST_PARTY}, "best party, The Foundry"},
        {wellEquipped(LAST_LEVEL), "best party, last level"}};
    // Taken by value, because the style is changed below for the second half of the comparison.
    for (auto [trial, name] : matches) {
        // This reference stays valid while the next trial is added, since a `std::map` does not
        // move its entries.
        const Outcomes& aiming = trials.play(trial);
        trial.style = Style::HOLDING_ALL;
        const Outcomes& holding = trials.play(trial);
        figures.push_back({format("%s: margin when aiming", name), marginOf(aiming)});
        // The bound follows the aiming margin: if aiming reaches 60, holding every lane may reach
        // 35 at most.
        figures.push_back({format("%s: margin when holding all lanes", name), marginOf(holding), "",
                           marginOf(aiming) - CLEARLY});
        figures.push_back({format("%s: wins when holding all lanes", name), winRate(holding), "%"});
    }
    return figures;
}

Figures checkCampaign(Trials& trials) {
    Figures figures;
    for (const auto& [party, name] : PARTIES) {
        // Empty for each party's first level, which therefore has no bound. After that each level
        // is held to the one before: a margin of 70 in Head Office allows at most 70 in The Wards.
        std::optional<double> most;
        for (const Named& level : CAMPAIGN) {
            const double margin = marginOf(trials.play({.level = level.id, .party = party}));
            figures.push_back({format("%s: margin in %s", name, level.name), margin, "", most});
            most = margin;
        }
    }
    const Outcomes& best = trials.play(wellEquipped(LAST_LEVEL));
    // Here 10 is an upper bound: the last level must stay out of reach for most new parties.
    figures.push_back(
        {"new party: wins of the last level", winRate(trials.play({.level = LAST_LEVEL})), "%", 10});
    figures.push_back({"best party: wins of the last level",
                       winRate(trials.play({.level = LAST_LEVEL, .party = BEST_PARTY})), "%"});
    figures.push_back({.name = "best party with upgrades: wins of the last level",
                       .value = winRate(best),
                       .unit = "%",
                       .least = 70});
    figures.push_back(
        {"best party with upgrades: length of the last level", Sample(best, &Outcome::seconds).mean(), "s"});
    return figures;
}

// A hero takes the middle lane or both side lanes, beside the best there is, so that the run hangs on it.
Figures checkHeroes(Trials& trials) {
    Figures figures;
    for (const int lane : {app::QUEUE_LEFT, app::QUEUE_CENTER}) {
        // Starts afresh for each lane, so side heroes are never measured against middle ones.
        std::optional<double> least;
        for (const Named& hero : heroesFor(lane)) {
            Party party = BEST_PARTY;
            // The subtraction mirrors the lane: left becomes right, and the centre stays the
            // centre. A side hero thus stands in both side lanes, which a save would not allow.
            party[lane] = party[app::QUEUE_RIGHT - lane] = hero.id;
            const double margin = marginOf(trials.play({.level = LAST_LEVEL, .party = party}));
            // Heroes of the new party cost nothing, so they need not beat the card before them.
            // Guard is not held to Foreman, but Lumberjack is held to Guard: if Guard has -40,
            // Lumberjack needs -38.
            const bool free = std::count(NEW_PARTY.begin(), NEW_PARTY.end(), hero.id) > 0;
            figures.push_back({.name = format("%s: margin in the last level", hero.name),
                               .value = margin,
                               .least = free ? std::nullopt : least});
            least = margin + NOTICEABLE;
        }
    }
    return figures;
}

// In the first level that is too much for the new party.
Figures checkPowerUps(Trials& trials) {
    const Trial bare{.level = CAMPAIGN[2].id};
    Figures figures{{"new party: margin in The Crypt", marginOf(trials.play(bare))}};
    for (const Named& powerUp : POWER_UPS) {
        Trial trial = bare;
        // Indexed by id, which works because the ids run from 0 without a gap. The other power-ups
        // keep 0 uses, so upgrading them all below does not blur the result.
        trial.uses[powerUp.id] = PACK;
        // Every power-up starts again from the bare margin, not from the power-up before it. With
        // -30 bare, a pack must reach -28; if it gets to -25, the upgraded pack must reach -23.
        double before = figures.front().value;
        for (const bool upgraded : {false, true}) {
            trial.upgraded = upgraded;
            const double margin = marginOf(trials.play(trial));
            figures.push_back(
                {.name = format("with a pack of %s%s", powerUp.name, upgraded ? ", upgraded" : ""),
                 .value = margin,
                 .least = before + NOTICEABLE});
            before = margin;
        }
    }
    return figures;
}

Figures checkEndless(Trials& trials) {
    Figures figures;
    for (const Named& level : ENDLESS) {
        for (const auto& [party, name] : PARTIES) {
            const Outcomes& outcomes = trials.play({.level = level.id, .party = party});
            figures.push_back(longestRun(format("%s, %s: longest run", level.name, name), outcomes));
            figures.push_back(
                {format("%s, %s: floors", level.name, name), Sample(outcomes, &Outcome::floors).mean()});
            figures.push_back(
                {format("%s, %s: coins", level.name, name), Sample(outcomes, &Outcome::coins).mean()});
        }
        // The longest run is sought where a party is hardest to bring down: fully equipped,
        // pampered, and facing only the weakest enemies.
        Trial easiest = wellEquipped(level.id);
        easiest.pampered = easiest.officeOnly = true;
        figures.push_back(longestRun(format("%s, best party, every advantage: longest run", level.name),
                                     trials.play(easiest)));
        // One game for each of the 105 parties, since a different party might outlast the one
        // called best.
        figures.push_back(longestRun(format("%s, all parties, every advantage: longest run", level.name),
                                     trials.playOnce(withEveryParty(easiest))));
    }
    return figures;
}

// The faster a party kills, the more actors lie about as bodies.
Figures checkPools(Trials& trials) {
    Figures figures;
    for (const Named& level : allLevels()) {
        const Outcomes& outcomes = trials.play(wellEquipped(level.id));
        const double lost =
            Sample(outcomes, &Outcome::enemiesLost).sum() / Sample(outcomes, &Outcome::enemiesDue).sum();
        figures.push_back({format("%s: enemies lost to empty pools", level.name), 100 * lost, "%", 1.99});
    }
    return figures;
}

} // namespace tools::balance
