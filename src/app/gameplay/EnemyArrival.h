#pragma once

#include "app/gameplay/Leaps.h"
#include "app/gameplay/RunContext.h"
#include "app/level/LevelManager.h"

namespace app {

class CharacterPools;

/// Flies enemies from the shaft into their lanes, and bosses from one lane to another.
class EnemyArrival final : public EnemySpawner {
public:
    EnemyArrival(RunContext run, Lanes& lanes, CharacterPools& pools);

    /// Subscribes to the animation events of a newly made enemy.
    void listenTo(Character& enemy);

    int getFreeRandomQueue(int excludeQueueId) override;
    /// An enemy for whom there is no actor counts as defeated; one without a slot comes later.
    void addEnemy(int characterId, int queueId, Wave& wave) override;
    /// Sends a boss on its way to another lane. False when none has room.
    bool hop(Character& boss);

    void updateJumpers();
    void cleanJumpers() { jumpers_.clear(); }

private:
    void prepareInternalJump(Character& boss, int targetQueueId);
    JumperInfo* findJumper(const Character& enemy);
    void land(Character& enemy);

    void onEnemyLandAnimation(Character& enemy);
    void onEnemyCrouchStandAnimation(Character& boss);
    void onEnemyJumpAnimation(Character& boss);

    RunContext run_;
    Lanes& lanes_;
    CharacterPools& pools_;
    std::vector<JumperInfo> jumpers_;
};

} // namespace app
