/*
 * Lets the bot fight a run to its results screen and boils it down to one record. Event handlers
 * add up the finished waves while the run goes on, the bot's stop condition samples health, and
 * the remaining figures are read from the statistics once the run is over.
 */
#include "balance/Outcome.h"

#include "app/game/Game.h"
#include "app/level/LevelManager.h"
#include "app/stats/GameStatsManager.h"
#include "framework/states/StateManager.h"

namespace tools::balance {
namespace {

/// A wave sends as many in one scenario as in another.
int sizeOf(const app::WaveData& wave) {
    int size = 0;
    for (const auto& [id, quantity] : wave.enemies.begin()->second) {
        size += quantity;
    }
    return size;
}

int sizeOf(const app::Level& level) {
    int size = 0;
    for (const app::WaveData& wave : level.wavesData()) {
        size += sizeOf(wave);
    }
    return size;
}

} // namespace

Outcome fightOut(player::Bot& bot) {
    using namespace app;
    LevelManager& levels = LevelManager::instance();
    const GameStatsManager& stats = GameStatsManager::instance();
    const Level& level = *levels.level(Game::instance().chosenLevelId());
    // The career count goes on across runs, so the count at the start is subtracted.
    const auto kills = [&, before = stats.career().enemyKills] { return stats.career().enemyKills - before; };

    Outcome outcome;
    int inWave = 0;
    // A wave is counted only when the next one starts or the level is won, so the wave in which a
    // party falls stays out. With finished waves of 10 and 12 and 21 kills, 22 were due and 1 was
    // lost.
    const auto closeWave = [&] {
        outcome.enemiesDue += inWave;
        outcome.enemiesLost = outcome.enemiesDue - kills();
    };
    const auto waves = levels.on(EVENT_WAVE_STARTED, [&](const WaveStartedData& started) {
        // Must come before the new size is stored, as it adds the previous wave's. At the first
        // wave it adds 0.
        closeWave();
        inWave = sizeOf(started.wave.waveData());
    });
    const auto victory = levels.on(EVENT_LEVEL_COMPLETE, [&] {
        closeWave();
        outcome.won = true;
    });
    bot.playUntil("the run to end", [&] {
        outcome.lowestHealth = std::min(outcome.lowestHealth, player::lowestHealthRatio());
        return Game::states().isStateStacked(GAME_STATE_LEVEL_END);
    });

    outcome.seconds = stats.runTime();
    outcome.coins = stats.runStandardCurrency();
    outcome.floors = static_cast<int>(stats.runDistance() / FLOOR_HEIGHT);
    outcome.kills = kills();
    // 30 kills in a level of 40 give 0.75, which for a lost run is a margin of -25.
    outcome.progress = static_cast<double>(outcome.kills) / sizeOf(level);
    return outcome;
}

} // namespace tools::balance
