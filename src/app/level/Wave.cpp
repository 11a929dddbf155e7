/*
 * Keeps the stock of enemies still to come apart from the number not yet dead. Drawing lowers only
 * the stock and enemyDown() only the living, so a wave is not wiped while a drawn enemy lives.
 */
#include "app/level/Wave.h"

#include "platform/core/Reversed.h"

namespace app {

void Wave::init(double startTime, const WaveData& waveData, int scenarioId) {
    waveData_ = &waveData;
    startTime_ = startTime;
    // Any time passes this, so the first enemy may come as soon as the wave has started.
    nextEnemyTime_ = -1;
    stored_.clear();
    enemiesAlive_ = 0;
    if (const auto row = waveData.enemies.find(scenarioId); row != waveData.enemies.end()) {
        for (const auto& [characterId, quantity] : platform::reversed(row->second)) {
            stored_.push_back({characterId, quantity});
            enemiesAlive_ += quantity;
        }
    }
}

int Wave::getRandomEnemy(double time, platform::Random& random) {
    // Needs a stock that is not empty, which isEnemyTime() checks.
    Stock& stock = random.pick(stored_);
    const int characterId = stock.characterId;
    --stock.count;
    // Ends the use of `stock`, which may refer to the erased element; the id was copied for that
    // reason.
    std::erase_if(stored_, [](const Stock& kind) { return kind.count == 0; });
    nextEnemyTime_ = time + random.between(waveData_->minEnemyDelay, waveData_->maxEnemyDelay);
    return characterId;
}

// enemiesAlive_ stays as it is, because drawing the enemy never lowered it.
void Wave::putBack(int characterId) {
    for (Stock& stock : stored_) {
        if (stock.characterId == characterId) {
            ++stock.count;
            return;
        }
    }
    stored_.push_back({characterId, 1});
}

} // namespace app
