/*
 * Moves enemies through the air by a list of leaps, `jumpers_`, which serves both arrivals from
 * the shaft and hops between lanes. `addEnemy` enters a leap that flies at once; `hop` enters one
 * that waits until the boss's jump animation reports the take-off. `updateJumpers` then carries
 * the sprites along their arcs, and `land` sets them down and makes them ready. The target slot is
 * claimed and assigned before the flight, so throughout it `positionSlot` is where the enemy will
 * land.
 */
#include "app/gameplay/EnemyArrival.h"

#include "app/Constants.h"
#include "app/character/Character.h"
#include "app/gameplay/CharacterPools.h"
#include "app/hud/FeedbackSystem.h"
#include "app/hud/HUDManager.h"
#include "app/tutorial/Tutorial.h"

namespace app {
namespace {

constexpr double BOSS_NAME_SECONDS = 4;

void playLanding(Character& enemy) {
    const bool onRoof = enemy.positionSlot()->queueId == QUEUE_CENTER;
    enemy.triggerAnimation(onRoof ? ANIM_TRIGGER_LAND_CROUCH : ANIM_TRIGGER_LAND_STAND);
}

} // namespace

EnemyArrival::EnemyArrival(RunContext run, Lanes& lanes, CharacterPools& pools)
    : run_(run), lanes_(lanes), pools_(pools) {
    // Every leap holds the slot that it aims for.
    jumpers_.reserve(QUEUE_COUNT * Lanes::SLOTS_PER_LANE);
}

void EnemyArrival::listenTo(Character& enemy) {
    using Self = EnemyArrival;
    enemy.addAnimationEventCallback(EVENT_LAND, CharacterCallback::of<&Self::onEnemyLandAnimation>(*this));
    enemy.addAnimationEventCallback(EVENT_JUMP, CharacterCallback::of<&Self::onEnemyJumpAnimation>(*this));
    enemy.addAnimationEventCallback(EVENT_CROUCH_STAND,
                                    CharacterCallback::of<&Self::onEnemyCrouchStandAnimation>(*this));
}

int EnemyArrival::getFreeRandomQueue(int excludeQueueId) {
    const Wave* wave = LevelManager::instance().currentWave();
    if (!wave) {
        return NO_FREE_QUEUE;
    }
    PerLane<int> candidates{};
    std::size_t count = 0;
    for (const int lane : LANES_RIGHT_TO_LEFT) {
        // A lane that holds 2 enemies under a limit of 2 is full. If both other lanes have room,
        // they fill the first two candidates and `count` is 2, so the draw is between them alone.
        if (lane != excludeQueueId && std::ssize(lanes_.queues()[lane]) < wave->waveData().maxEnemies[lane]) {
            candidates[count++] = lane;
        }
    }
    return count > 0 ? candidates[run_.random.index(count)] : NO_FREE_QUEUE;
}

void EnemyArrival::addEnemy(int characterId, int queueId, Wave& wave) {
    Character* enemy = pools_.take(characterId);
    if (!enemy) {
        wave.enemyDown();
        return;
    }
    PositionSlot* slot = lanes_.claimSlot(queueId, run_.random);
    if (!slot) {
        // A hopping boss is off its lane's list a moment before it lets go of its slot.
        pools_.giveBack(*enemy);
        wave.putBack(characterId);
        return;
    }

    enemy->reset();
    enemy->applyModifiers(wave.waveData().enemyModifiers);
    enemy->setWave(&wave);
    enemy->triggerAnimation(ANIM_TRIGGER_IDLE_AIR);
    enemy->sprite()->setAlpha(1);
    enemy->sprite()->setScale(slot->orientation, 1);
    lanes_.assign(*enemy, *slot);

    const SpawnInfo spawn = pickSpawnPoint(*slot, run_.random);
    // An arrival has no take-off to wait for and no slot to give up, so it starts launched and
    // without an origin slot. `onEnemyJumpAnimation` reads the origin only of a leap that is not
    // launched yet.
    jumpers_.push_back(
        {.character = enemy,
         .arc = Trajectory::through(spawn.position, standingPoint(*enemy, *slot), spawn.angle, G),
         .launched = true});
    // This sorts the figures by their slots, so the slot must have been assigned by now.
    run_.field.elevator().addEnemy(*enemy);
    run_.clocks.scheduler.add(*enemy);
    HUDManager::instance().enemyAdded(*enemy);
    if (enemy->behaviorType() == BEHAVIOR_TYPE_ENEMY_BOSS && !enemy->data().nameText.empty()) {
        FeedbackSystem::instance().addMessage(enemy->data().nameText, nullptr,
                                              FeedbackSystem::MESSAGE_PRIORITY_MEDIUM, BOSS_NAME_SECONDS);
    }
}

bool EnemyArrival::hop(Character& boss) {
    // The lane is read before `prepareInternalJump`, which moves the boss to its new slot. The
    // animation depends on the lane it leaves: from the centre it has to rise from its crouch
    // first, and `onEnemyCrouchStandAnimation` then adds the jump.
    const int from = boss.positionSlot()->queueId;
    const int to = getFreeRandomQueue(from);
    if (to == NO_FREE_QUEUE) {
        return false;
    }
    prepareInternalJump(boss, to);
    boss.setLastQueueAttacks(0);
    boss.triggerAnimation(from == QUEUE_CENTER ? ANIM_TRIGGER_CROUCH_STAND : ANIM_TRIGGER_STAND_JUMP);
    // True says that the animation has begun, even if no slot could be claimed. The boss then
    // makes no leap, and `onEnemyJumpAnimation` plays a landing on the spot.
    return true;
}

void EnemyArrival::prepareInternalJump(Character& boss, int targetQueueId) {
    PositionSlot* target = lanes_.claimSlot(targetQueueId, run_.random);
    if (!target) {
        return;
    }
    // The origin has to be kept before `assign` replaces it, both for the arc and because the slot
    // stays occupied until the take-off.
    PositionSlot& origin = *boss.positionSlot();
    jumpers_.push_back({.character = &boss,
                        .originSlot = &origin,
                        .arc = Trajectory::through(standingPoint(boss, origin), standingPoint(boss, *target),
                                                   hopAngle(origin.queueId, targetQueueId), G)});
    lanes_.assign(boss, *target);
    // The boss stays unready from here, through the wait for its take-off and the flight, until
    // `land`.
    boss.setReady(false);
    run_.field.elevator().sortCharacters();
}

void EnemyArrival::updateJumpers() {
    // Backwards, so that erasing a finished leap shifts only entries that have had their turn.
    for (auto i = std::ssize(jumpers_) - 1; i >= 0; --i) {
        JumperInfo& jumper = jumpers_[i];
        if (!jumper.launched) {
            continue;
        }
        Character& enemy = *jumper.character;
        jumper.elapsedTime += run_.clocks.deltaTime();
        // With a duration of 0.5, an elapsed 0.48 still follows the arc, while 0.5 or more ends
        // it; `land` then sets the exact standing point, so an overshoot does not show.
        if (jumper.elapsedTime < jumper.arc.duration) {
            enemy.sprite()->setPosition(jumper.arc.at(jumper.elapsedTime));
        } else {
            jumpers_.erase(jumpers_.begin() + i);
            land(enemy);
        }
    }
}

JumperInfo* EnemyArrival::findJumper(const Character& enemy) {
    const auto found = std::find_if(jumpers_.begin(), jumpers_.end(),
                                    [&](const JumperInfo& jumper) { return jumper.character == &enemy; });
    return found != jumpers_.end() ? &*found : nullptr;
}

void EnemyArrival::land(Character& enemy) {
    enemy.sprite()->setPosition(standingPoint(enemy, *enemy.positionSlot()));
    enemy.setReady(true);
    playLanding(enemy);
    HUDManager::instance().enemyReady(enemy);
    run_.field.shake(enemy.landImpact());
}

void EnemyArrival::onEnemyLandAnimation(Character& enemy) {
    // Turns the sprite back to its slot's own facing, which a hop from the centre may have changed
    // for the flight.
    enemy.sprite()->setScaleX(enemy.positionSlot()->orientation);
    Tutorial::instance().onEnemyLanded(enemy);
}

void EnemyArrival::onEnemyCrouchStandAnimation(Character& boss) {
    // A boss that found no slot stays open to blows, and the death that it is waiting to play must stand.
    if (boss.health() <= 0) {
        return;
    }
    boss.triggerAnimation(ANIM_TRIGGER_STAND_JUMP);
    if (findJumper(boss)) {
        // The slot is already the target, so this faces the boss the way it is about to leap: -1
        // towards the left lane, else 1.
        boss.sprite()->setScaleX(boss.positionSlot()->queueId == QUEUE_LEFT ? -1 : 1);
    }
}

void EnemyArrival::onEnemyJumpAnimation(Character& boss) {
    // The old slot is freed only at the take-off, so until then a hopping boss holds two. A leap
    // already launched is left alone.
    if (JumperInfo* jumper = findJumper(boss); jumper && !jumper->launched) {
        jumper->originSlot->occupied = false;
        jumper->launched = true;
    } else if (!jumper && boss.health() > 0) {
        playLanding(boss);
    }
}

} // namespace app
