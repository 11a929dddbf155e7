#pragma once

#include "balance/Outcome.h"
#include "balance/Roster.h"

#include <numeric>

namespace tools::balance {

/// One way of playing one level.
struct Trial {
    int level = 0;
    Party party = NEW_PARTY;
    player::BotSettings::Style style = player::BotSettings::Style::AIMING;
    /// By power-up.
    std::array<int, POWER_UPS.size()> uses{};
    bool upgraded = false;
    /// With the stamina doubler and golden rez kits.
    bool pampered = false;
    /// Owning no other level but the first, so that an endless one sends only the weakest enemies.
    bool officeOnly = false;
    /// From no save at all, tutorial included.
    bool firstLaunch = false;

    friend auto operator<=>(const Trial&, const Trial&) = default;
};

/// One figure of each of several results.
class Sample {
public:
    template <typename Results, typename Projection>
    Sample(const Results& results, Projection figureOf) {
        for (const auto& result : results) {
            values_.push_back(std::invoke(figureOf, result));
        }
    }

    double sum() const { return std::accumulate(values_.begin(), values_.end(), 0.0); }
    double mean() const { return sum() / static_cast<double>(values_.size()); }
    double least() const { return *std::min_element(values_.begin(), values_.end()); }
    double most() const { return *std::max_element(values_.begin(), values_.end()); }

private:
    std::vector<double> values_;
};

using Outcomes = std::vector<Outcome>;

/// Plays trials, each in a game of its own, and remembers how they went.
class Trials {
public:
    explicit Trials(int seeds) : seeds_(seeds) {}

    /// With every seed.
    const Outcomes& play(const Trial& trial);
    /// With one seed each.
    Outcomes playOnce(const std::vector<Trial>& trials) const;
    /// What `work` gives for every seed.
    nlohmann::json forEachSeed(const std::function<nlohmann::json(int seed)>& work) const;

private:
    int seeds_;
    std::map<Trial, Outcomes> played_;
};

} // namespace tools::balance
