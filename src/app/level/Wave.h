#pragma once

#include "app/level/WaveData.h"
#include "platform/core/Random.h"

namespace app {

/// The wave in play: who is still to come, when, and how many are not dead yet.
class Wave {
public:
    /// Room for this many kinds of enemy, so that no wave that sends as many allocates.
    void reserve(std::size_t kinds) { stored_.reserve(kinds); }
    /// A scenario for which the data has no row sends nobody.
    void init(double startTime, const WaveData& waveData, int scenarioId);

    const WaveData& waveData() const { return *waveData_; }
    double startTime() const { return startTime_; }

    /// One of its enemies has died, or had no actor to play it.
    void enemyDown() { --enemiesAlive_; }
    bool wiped() const { return enemiesAlive_ <= 0; }

    bool isEnemyTime(double time) const { return !stored_.empty() && time >= nextEnemyTime_; }
    /// Takes out the next enemy, every kind being as likely as any other, and gives its character id.
    int getRandomEnemy(double time, platform::Random& random);
    /// An enemy that was taken out could not be placed, and is still to come.
    void putBack(int characterId);

private:
    struct Stock {
        int characterId;
        int count;
    };

    const WaveData* waveData_ = nullptr;
    double startTime_ = -1;
    std::vector<Stock> stored_;
    int enemiesAlive_ = 0;
    double nextEnemyTime_ = -1;
};

} // namespace app
