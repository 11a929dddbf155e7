#include "support/RunTest.h"

namespace app {
namespace {

using Combat = RunTest;

TEST_F(Combat, ABlowStrikesEveryLandedEnemyOfItsLaneAndNoOther) {
    startRun(3, WATCHING);
    levels().setupStart(3, 2, 2);
    const auto& queues = gameplay().enemyQueues();
    const auto landed = [](const std::vector<Character*>& queue) {
        return std::count_if(queue.begin(), queue.end(), std::mem_fn(&Character::ready));
    };
    bot->playUntil("a crowd",
                   [&] { return landed(queues[QUEUE_LEFT]) == 2 && landed(queues[QUEUE_RIGHT]) > 0; });

    player->host().key(platform::KEY_LEFT, true);
    player->waitUntil("the blow", [&] { return queues[QUEUE_LEFT][0]->healthRatio() < 1; });
    for (const Character* enemy : queues[QUEUE_LEFT]) {
        EXPECT_NEAR(enemy->totalHealth() - enemy->health(), hero(QUEUE_LEFT).damage(), 0.5);
    }
    EXPECT_EQ(queues[QUEUE_RIGHT][0]->healthRatio(), 1);
}

TEST_F(Combat, AnEmptyLaneCostsExtraAndTheDoublerHalvesIt) {
    startRun(0, WATCHING);
    const int busyLane = playUntilLanded(BEHAVIOR_TYPE_ENEMY_NORMAL).positionSlot()->queueId;
    const auto costOfAttack = [&](int lane) {
        gameplay().setStamina(1);
        gameplay().activeActionButtons()[lane] = 0;
        player->step();
        gameplay().clearPlayerAttacks();
        return 1 - gameplay().stamina();
    };
    const Level& level = *levels().currentLevel();
    EXPECT_NEAR(costOfAttack(busyLane), level.staminaCost(), 1e-9);
    EXPECT_NEAR(costOfAttack((busyLane + 1) % QUEUE_COUNT), level.staminaCost() + level.staminaPenalty(),
                1e-9);
    gameplay().setStaminaDoublerValue(2);
    EXPECT_NEAR(costOfAttack((busyLane + 2) % QUEUE_COUNT),
                (level.staminaCost() + level.staminaPenalty()) / 2, 1e-9);
}

TEST_F(Combat, EnemiesStrikeOnWholeSecondsAndRoundTheirRestUp) {
    startRun(0, WATCHING);
    Character& enemy = playUntilLanded(BEHAVIOR_TYPE_ENEMY_NORMAL);
    enemy.setAttackRate(1.5);
    const auto nextAttack = [&] {
        const double last = enemy.lastAttackTime();
        player->waitUntil("an attack", [&] { return enemy.lastAttackTime() != last; });
        return runClock();
    };
    const double first = nextAttack();
    EXPECT_NEAR(nextAttack(), std::floor(first) + 2, 0.04);
}

TEST_F(Combat, ADeadEnemyDoesNotHealAndItsBodyLingersForTwoSeconds) {
    startRun(0, WATCHING);
    Character& enemy = playUntilLanded(BEHAVIOR_TYPE_ENEMY_NORMAL);
    const PositionSlot& slot = *enemy.positionSlot();
    enemy.setHealthRegenRate(50);
    gameplay().attackEnemy(enemy, 1e6);
    player->waitUntil("its slot to be free", [&] { return !slot.occupied; });
    EXPECT_EQ(enemy.health(), 0);

    const double diedAt = runClock();
    player->waitUntil("the body to go", [&] { return enemy.sprite()->parent() == nullptr; });
    EXPECT_NEAR(runClock() - diedAt, 2, 0.07);
}

} // namespace
} // namespace app
