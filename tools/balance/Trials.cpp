/*
 * Plays each trial as a complete game in a child process and gathers the outcomes. A trial is
 * turned into a save, the game boots from it, the party and any extras are set, and the bot fights
 * the run. The outcome travels back to the parent as JSON text, because the child's memory is not
 * shared with it. `play` repeats a trial with every seed and keeps the result, while `playOnce`
 * spreads its seeds over a list of trials.
 */
#include "balance/Trials.h"

#include "app/game/Game.h"
#include "app/gameplay/GameplayManager.h"
#include "report/Children.h"

namespace tools::balance {
namespace {

constexpr int GOLDEN_REZ_KIT = 1;
constexpr int PAMPERED_REZ_KITS = 3;

nlohmann::json saveFor(const Trial& trial) {
    nlohmann::json save = player::veteranSave();
    if (trial.officeOnly) {
        // Replaces the whole product list of the save, so only the first level and the one to be
        // played are owned. For level 2 these are products 60 and 62.
        save["store"]["products"] = {{{"id", LEVEL_PRODUCTS}, {"owned", true}},
                                     {{"id", LEVEL_PRODUCTS + trial.level}, {"owned", true}}};
    }
    const std::vector<int> upgrades = trial.upgraded ? std::vector{0, 1, 2, 3, 4} : std::vector{0};
    for (const Named& powerUp : POWER_UPS) {
        save["powerUps"]["powerUps"].push_back(
            {{"id", powerUp.id}, {"consumableQuantity", trial.uses[powerUp.id]}, {"upgrades", upgrades}});
    }
    return save;
}

void pamper(app::GameplayManager& gameplay) {
    gameplay.setStaminaDoublerOn(true);
    gameplay.setStaminaDoublerValue(2);
    gameplay.rezkits().at(GOLDEN_REZ_KIT).consumableQuantity = PAMPERED_REZ_KITS;
}

Outcome playTrial(const Trial& trial, int seed) {
    player::Player player({.seed = static_cast<std::uint64_t>(seed),
                           .save = trial.firstLaunch ? nlohmann::json() : saveFor(trial)});
    player.boot();
    // Unlike a save, this may name one hero twice.
    app::Game::instance().chosenCharacterIds() = trial.party;
    if (trial.pampered) {
        pamper(app::GameplayManager::instance());
    }
    // The first level is to be won without the starter items.
    player::Bot bot(
        player, {.style = trial.style, .usesPowerUps = !trial.firstLaunch, .usesRezKits = trial.pampered});
    bot.startRun(trial.level);
    return fightOut(bot);
}

/// `work(0)` to `work(count - 1)` as an array. A process holds one game at a time, so each gets its own.
nlohmann::json gatherResults(int count, const std::function<nlohmann::json(int)>& work) {
    auto results = nlohmann::json::array();
    for (const JobResult& result : runInChildren(count, [&](int index) { return work(index).dump(); })) {
        if (!result) {
            // One missing result fails the whole batch, so no figure is drawn from fewer games
            // than were asked for.
            throw std::runtime_error("a game could not be played to its end");
        }
        results.push_back(nlohmann::json::parse(*result));
    }
    return results;
}

} // namespace

const Outcomes& Trials::play(const Trial& trial) {
    // An unknown trial gets an empty entry here, and empty means not yet played. If playing
    // throws, the entry stays empty and a later call tries again.
    Outcomes& outcomes = played_[trial];
    if (outcomes.empty()) {
        forEachSeed([&](int seed) { return playTrial(trial, seed); }).get_to(outcomes);
    }
    return outcomes;
}

Outcomes Trials::playOnce(const std::vector<Trial>& trials) const {
    // Seeds start at 1, so the result depends on the order of the list: the third trial is played
    // with seed 3.
    return gatherResults(static_cast<int>(trials.size()),
                         [&](int index) { return playTrial(trials[index], index + 1); });
}

nlohmann::json Trials::forEachSeed(const std::function<nlohmann::json(int)>& work) const {
    return gatherResults(seeds_, [&](int index) { return work(index + 1); });
}

} // namespace tools::balance
