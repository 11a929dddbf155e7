/*
 * Plays runs of the game and checks the rules of a fight: whom a blow hits, what an attack costs,
 * when enemies strike, what follows a death, and how character pools are counted. A typical test
 * starts a run, plays on until an enemy has landed, then sets stamina, health or attack rate by
 * hand and steps or waits for the outcome. Outcomes are read from the live queues, characters and
 * run clock. Events are seen only when a frame has run, so times are compared with a tolerance of
 * a frame or so.
 */
#include "app/gameplay/CharacterPools.h"
#include "app/gameplay/Elevator.h"
#include "app/stats/GameStatsManager.h"
#include "framework/core/AssetManager.h"
#include "platform/core/Numbers.h"
#include "platform/display/Image.h"
#include "support/RunTest.h"

#include <set>

namespace app {
namespace {

using Combat = RunTest;

TEST_F(Combat, ABlowStrikesEveryLandedEnemyOfItsLaneAndNoOther) {
    startRun(3, WATCHING);
    levels().setupStart(3, 2, 2);
    const auto& queues = gameplay().enemyQueues();
    // Counts the ready members of a queue, because an enemy can be listed there before it has
    // landed.
    const auto landed = [](const std::vector<Character*>& queue) {
        return std::count_if(queue.begin(), queue.end(), std::mem_fn(&Character::ready));
    };
    // Two enemies on the left show that a blow reaches beyond the front one. One on the right is
    // needed as the witness that must stay unhurt.
    bot->playUntil("a crowd",
                   [&] { return landed(queues[QUEUE_LEFT]) == 2 && landed(queues[QUEUE_RIGHT]) > 0; });

    player->host().key(platform::KEY_LEFT, true);
    player->waitUntil("the blow", [&] { return queues[QUEUE_LEFT][0]->healthRatio() < 1; });
    for (const Character* enemy : queues[QUEUE_LEFT]) {
        // Both enemies must lose the hero's full damage; it is not shared out between them.
        EXPECT_NEAR(enemy->totalHealth() - enemy->health(), hero(QUEUE_LEFT).damage(), 0.5);
    }
    EXPECT_EQ(queues[QUEUE_RIGHT][0]->healthRatio(), 1);
}

TEST_F(Combat, AnEmptyLaneCostsExtraAndTheDoublerHalvesIt) {
    startRun(0, WATCHING);
    const int busyLane = playUntilLanded(BEHAVIOR_TYPE_ENEMY_NORMAL).positionSlot()->queueId;
    // Starts from full stamina, presses the lane's button for one frame and returns what is
    // missing afterwards. Starting at 1 keeps the frame's regeneration out of the result, which is
    // why the costs below can be compared to 1e-9. Clearing the attacks keeps this press out of
    // the next measurement.
    const auto costOfAttack = [&](int lane) {
        gameplay().setStamina(1);
        gameplay().activeActionButtons()[lane] = 0;
        player->step();
        gameplay().clearPlayerAttacks();
        return 1 - gameplay().stamina();
    };
    const Level& level = *levels().currentLevel();
    EXPECT_NEAR(costOfAttack(busyLane), level.staminaCost(), 1e-9);
    // The offsets 1 and 2 wrap around the lanes, so a busy lane 2 gives lanes 0 and 1. Another
    // hero swings in each measurement, so none is still resting from the one before.
    EXPECT_NEAR(costOfAttack((busyLane + 1) % QUEUE_COUNT), level.staminaCost() + level.staminaPenalty(),
                1e-9);
    gameplay().setStaminaDoublerValue(2);
    EXPECT_NEAR(costOfAttack((busyLane + 2) % QUEUE_COUNT),
                (level.staminaCost() + level.staminaPenalty()) / 2, 1e-9);
}

TEST_F(Combat, AnAttackIsRefusedBelowItsCostAndStaminaNeverFallsBelowZero) {
    startRun(0, WATCHING);
    const int busyLane = playUntilLanded(BEHAVIOR_TYPE_ENEMY_NORMAL).positionSlot()->queueId;
    bot->playUntil("the front to be gone", [] { return runClock() > 5.6; });
    const Level& level = *levels().currentLevel();
    const double cost = level.staminaCost();
    // The frame restores some stamina before the heroes act.
    const double regained = level.staminaRegenRate() / player->host().frameRate();

    struct Case {
        const char* rule;
        bool emptyLane;
        double doubler;
        double stamina;
        bool swings;
        // Stamina expected after the single frame, with regeneration and any payment included.
        double after;
    };
    // In the second case the frame lifts the stamina to cost + 0.01 and the swing takes cost,
    // which leaves 0.01. A refused attack pays nothing, so its cases end at the start value plus
    // the regained share. The empty lane asks for more than is left, and the result is held at 0.
    const Case cases[] = {
        {"an attack is refused when stamina is below its cost", false, 1, cost - 0.01, false,
         cost - 0.01 + regained},
        {"an attack into a busy lane costs the level's cost", false, 1, cost + 0.01 - regained, true, 0.01},
        {"an attack is not refused for want of the empty lane's penalty, and stamina stops at 0", true, 1,
         cost + 0.01, true, 0},
        {"the stamina doubler divides the cost", false, 2, cost / 2 + 0.01 - regained, true, 0.01},
        {"the stamina doubler lowers the stamina that an attack needs", false, 2, cost / 2 - 0.01, false,
         cost / 2 - 0.01 + regained},
    };
    for (const Case& c : cases) {
        const auto& queues = gameplay().enemyQueues();
        int lane = busyLane;
        if (c.emptyLane) {
            // If no queue is empty, find_if returns the end and the index equals the number of
            // queues. The assertion stops that value before it is used as a lane.
            lane = static_cast<int>(
                std::find_if(queues.begin(), queues.end(), std::mem_fn(&std::vector<Character*>::empty)) -
                queues.begin());
            ASSERT_LT(lane, QUEUE_COUNT) << "a lane without enemies";
        }
        Character& attacker = hero(lane);
        // The hero must have rested and stand idle, so that a refusal can come from stamina alone.
        player->waitUntil("the hero to be ready to attack", [&] {
            const AnimationState state = attacker.animationState();
            return runClock() - attacker.lastAttackTime() >= attacker.attackRate() &&
                   (state == ANIM_STATE_IDLE_STAND || state == ANIM_STATE_IDLE_UP);
        });
        // The game ran on during the wait, so the lane may have filled or emptied since it was
        // chosen.
        ASSERT_EQ(queues[lane].empty(), c.emptyLane) << c.rule;
        gameplay().setStaminaDoublerValue(c.doubler);
        gameplay().setStamina(c.stamina);
        // A changed attack time is the sign of a swing; a refused attack leaves it as it was.
        const double lastAttack = attacker.lastAttackTime();
        gameplay().activeActionButtons()[lane] = 0;
        player->step();
        gameplay().clearPlayerAttacks();
        EXPECT_EQ(attacker.lastAttackTime() != lastAttack, c.swings) << c.rule;
        EXPECT_NEAR(gameplay().stamina(), c.after, 1e-9) << c.rule;
    }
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
    // The first strike only gives a starting point; the gap to the next one is what is measured.
    const double first = nextAttack();
    // A first strike at 7.02 s puts the next at 9 s: the floor is 7, and the rate of 1.5 s counts
    // as 2.
    EXPECT_NEAR(nextAttack(), std::floor(first) + 2, 0.04);
}

TEST_F(Combat, ADeadEnemyDoesNotHealAndItsBodyLingersForTwoSeconds) {
    startRun(0, WATCHING);
    Character& enemy = playUntilLanded(BEHAVIOR_TYPE_ENEMY_NORMAL);
    const PositionSlot& slot = *enemy.positionSlot();
    // With such fast healing, a body that still regenerated would be above 0 by the time its slot
    // is free.
    enemy.setHealthRegenRate(50);
    gameplay().attackEnemy(enemy, 1e6);
    player->waitUntil("its slot to be free", [&] { return !slot.occupied; });
    EXPECT_EQ(enemy.health(), 0);

    // The two seconds are counted from the frame in which the slot was found free.
    const double diedAt = runClock();
    player->waitUntil("the body to go", [&] { return enemy.sprite()->parent() == nullptr; });
    EXPECT_NEAR(runClock() - diedAt, 2, 0.07);
}

TEST_F(Combat, AKillPaysAtOnceAndThrowsItsCoinsATenthOfASecondApart) {
    constexpr double FRAME_SECONDS = 1.0 / 30;
    startRun(0, WATCHING);
    levels().setupStart(0, 2, 0);
    Character* landed = nullptr;
    // Each check refills the heroes, so that they outlast the wait, and kills at most one landed
    // normal enemy, until a boss has landed.
    bot->playUntil("the boss to land", [&] {
        for (Character* member : gameplay().playerCharacters()) {
            member->setHealth(member->totalHealth());
        }
        if (Character* zombie = findEnemy([](const Character& e) {
                return e.ready() && e.health() > 0 && e.behaviorType() == BEHAVIOR_TYPE_ENEMY_NORMAL;
            })) {
            gameplay().attackEnemy(*zombie, zombie->health());
        }
        landed = findEnemy(
            [](const Character& e) { return e.ready() && e.behaviorType() == BEHAVIOR_TYPE_ENEMY_BOSS; });
        return landed != nullptr;
    });
    Character& boss = *landed;
    const auto coins = [] { return GameStatsManager::instance().runStandardCurrency(); };
    const int before = coins();
    gameplay().attackEnemy(boss, boss.health());
    // No frame passes between the blow and this check, so the pay must be booked inside
    // attackEnemy.
    EXPECT_EQ(coins(), before + platform::toInt(boss.standardCurrency())) << "a kill pays at once";

    const platform::Texture coin = framework::atlas(ATLAS_1).getTexture("standard_currency_icon_2");
    const double killedAt = runClock();
    std::set<const platform::DisplayObject*> thrown;
    std::vector<double> times;
    player->waitUntil("the coins to fly", [&] {
        for (const auto& child : gameplay().elevator().children()) {
            const auto* image = dynamic_cast<const platform::Image*>(child.get());
            // The insert succeeds only the first time an image is seen, so each coin adds one
            // time, that of its first visible frame.
            if (image && image->visible() && image->texture() == coin && thrown.insert(image).second) {
                times.push_back(runClock() - killedAt);
            }
        }
        // Waits for a fixed time and not for a number of coins, so that a surplus coin would be
        // counted too.
        return runClock() > killedAt + 1.5;
    });
    ASSERT_EQ(std::ssize(times), boss.displayData().coinObjects)
        << "one coin flies for each of the kill's coin objects";
    for (std::size_t i = 1; i < times.size(); ++i) {
        // Times are taken relative to the first coin: coin 3 is due 0.3 s after it, give or take a
        // frame.
        EXPECT_NEAR(times[i] - times[0], 0.1 * static_cast<double>(i), FRAME_SECONDS + 1e-9)
            << "the coins of a kill fly a tenth of a second apart, coin " << i;
    }
}

TEST_F(Combat, PoolsAreCountedAndFilledOnlyForCharactersThatLackThem) {
    startRun(0, WATCHING);
    CharacterPools& pools = gameplay().characterPools();
    constexpr int LOADED = 20;
    constexpr int NOT_LOADED = 40;
    ASSERT_TRUE(pools.has(LOADED));
    ASSERT_FALSE(pools.has(NOT_LOADED));
    // The number of instances that one character without a pool would add; the checks below use it
    // as their unit.
    const int size = pools.getAdditionalCharacterInstances({NOT_LOADED});
    EXPECT_GT(size, 0);
    EXPECT_EQ(pools.getAdditionalCharacterInstances({LOADED, LOADED}), 0)
        << "a character with a pool adds nobody";
    EXPECT_EQ(pools.getAdditionalCharacterInstances({NOT_LOADED, LOADED, NOT_LOADED}), 2 * size)
        << "a character listed twice counts twice";
    std::vector<int> toLoad{LOADED, NOT_LOADED, LOADED};
    // Edits the list in place: {20, 40, 20} becomes {40}.
    pools.filterCharactersToLoad(toLoad);
    EXPECT_EQ(toLoad, std::vector<int>{NOT_LOADED}) << "only characters without a pool are left to load";
    const int total = pools.getTotalCharacterInstances();
    pools.createCharacterPool(LOADED);
    EXPECT_EQ(pools.getTotalCharacterInstances(), total) << "a pool is filled only once";
}

} // namespace
} // namespace app
