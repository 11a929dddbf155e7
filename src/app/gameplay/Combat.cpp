/*
 * Runs the fight in two stages, starting an attack and landing its blow. processInteractions()
 * starts the attacks of rested, idle fighters, and playAttack() stores the chosen variant on the
 * attacker. The blow comes later through onPlayerAttackAnimation() or onEnemyAttackAnimation(),
 * which wound the other side of the lane and read that variant for sound and shake. Death is
 * staged too: kill() pays out and starts the animation, and the enemy leaves its lane only at its
 * die event.
 */
#include "app/gameplay/Combat.h"

#include "app/Constants.h"
#include "app/gameplay/AttackInput.h"
#include "app/gameplay/Bodies.h"
#include "app/gameplay/Consumables.h"
#include "app/gameplay/EnemyArrival.h"
#include "app/gameplay/Party.h"
#include "app/gameplay/RunEnding.h"
#include "app/gameplay/Stamina.h"
#include "app/hud/HUDManager.h"
#include "app/powerups/PowerUpManager.h"
#include "app/stats/GameStatsManager.h"
#include "app/tutorial/Tutorial.h"
#include "platform/core/Numbers.h"
#include "platform/core/Reversed.h"

namespace app {

using platform::reversed;

namespace {

constexpr double MIN_ZOMBIE_HIT_GRUNT_SOUND_INTERVAL = 2;
constexpr double MAX_ZOMBIE_HIT_GRUNT_SOUND_INTERVAL = 5;
constexpr double MIN_ZOMBIE_DEATH_GRUNT_SOUND_INTERVAL = 3;
constexpr double MAX_ZOMBIE_DEATH_GRUNT_SOUND_INTERVAL = 6;

constexpr int BOSS_ATTACKS_PER_LANE = 2;
constexpr double BOOSTED_BLOW_SHAKE = 0.7;

// Needs a character that holds a position slot.
int laneOf(const Character& character) {
    return character.positionSlot()->queueId;
}

/// Enemies on the roof have attacks and deaths of their own.
std::size_t variantSetOf(const Character& character) {
    return character.behaviorType() != BEHAVIOR_TYPE_PLAYER && laneOf(character) == QUEUE_CENTER ? 1 : 0;
}

bool isIdle(const Character& character) {
    const AnimationState state = character.animationState();
    return state == ANIM_STATE_IDLE_STAND || state == ANIM_STATE_IDLE_CROUCH || state == ANIM_STATE_IDLE_UP;
}

bool isRested(const Character& character, double now) {
    return now - character.lastAttackTime() >= character.attackRate();
}

} // namespace

Combat::Combat(RunContext run, Parts parts)
    : run_(run), parts_(parts), blood_(run), coins_(run),
      hitGruntIds_(RunSounds::idsOf({"zombie_1", "zombie_2", "zombie_3", "zombie_4", "zombie_5"})),
      deathGruntIds_(RunSounds::idsOf({"zombie_4", "zombie_5", "zombie_2"})),
      hitGrunts_(MIN_ZOMBIE_HIT_GRUNT_SOUND_INTERVAL, MAX_ZOMBIE_HIT_GRUNT_SOUND_INTERVAL),
      deathGrunts_(MIN_ZOMBIE_DEATH_GRUNT_SOUND_INTERVAL, MAX_ZOMBIE_DEATH_GRUNT_SOUND_INTERVAL) {}

void Combat::listenTo(Character& enemy) {
    enemy.addAnimationEventCallback(EVENT_ATTACK,
                                    CharacterCallback::of<&Combat::onEnemyAttackAnimation>(*this));
    enemy.addAnimationEventCallback(EVENT_DIE, CharacterCallback::of<&Combat::onEnemyDieAnimation>(*this));
}

void Combat::reset() {
    blood_.clear();
    coins_.clear();
    hitGrunts_.reset();
    deathGrunts_.reset();
}

void Combat::regenerateEnemies(double seconds) {
    for (const auto& queue : reversed(parts_.lanes.queues())) {
        for (Character* enemy : reversed(queue)) {
            // The dead stay in their lanes until their die event, so the health test keeps them
            // from healing back to life. Those at full health are skipped, which spares the HUD a
            // needless update.
            if (enemy->healthRegenRate() != 0 && enemy->health() > 0 && enemy->healthRatio() != 1) {
                enemy->regenHealth(seconds);
                HUDManager::instance().enemyHealthChanged(*enemy);
            }
        }
    }
}

void Combat::processInteractions(const AttackInput& input, bool attacksAreFree) {
    for (const int lane : LANES_RIGHT_TO_LEFT) {
        if (input.held(lane)) {
            // The party's heroes are indexed by lane.
            attack(*parts_.party.heroes()[lane], attacksAreFree);
        }
    }

    // Enemies keep time in whole seconds, which gives their blows a beat.
    const double enemyClock = std::floor(run_.clocks.now());
    for (const auto& queue : reversed(parts_.lanes.queues())) {
        // By index, since a boss that hops leaves this list.
        for (auto i = std::ssize(queue) - 1; i >= 0; --i) {
            // Counting down means that when this enemy leaves the list, only those already visited
            // shift.
            Character& enemy = *queue[i];
            if (enemy.ready() && isRested(enemy, enemyClock) && isIdle(enemy)) {
                // The whole second is what gets stored, so an enemy with an attack rate of 1.5
                // that strikes at 10 is rested at 12, not at 11.5. It is stored before the attack
                // starts, so a boss that hops has used its turn.
                enemy.setLastAttackTime(enemyClock);
                startEnemyAttack(enemy);
            }
        }
    }
}

void Combat::attack(Character& hero, bool free) {
    // Rest is tested before stamina, so a lane held down between blows does not raise the stamina
    // warning.
    if (!isRested(hero, run_.clocks.now())) {
        return;
    }
    // This holds for free attacks as well; being free only skips the spending below.
    if (!parts_.stamina.allowsAttack()) {
        HUDManager::instance().warnStamina();
        return;
    }
    if (!isIdle(hero)) {
        return;
    }
    if (!free) {
        // The flag is true when the hero swings at an empty lane.
        parts_.stamina.spendOnAttack(parts_.lanes.queues()[laneOf(hero)].empty());
        Tutorial::instance().onStaminaSpent(parts_.stamina.value());
    }
    hero.setLastAttackTime(run_.clocks.now());
    playAttack(hero);
}

void Combat::onPlayerAttackAnimation(Character& hero) {
    const std::vector<Character*>& enemies = parts_.lanes.queues()[laneOf(hero)];
    const PowerUp* boost = PowerUpManager::instance().getPowerUp(POWER_UP_ATTACK_BOOST);
    // The boost shakes the field only when there is an enemy in the lane to hit.
    if (!enemies.empty() && boost && boost->enabled()) {
        run_.field.shake(BOOSTED_BLOW_SHAKE);
    }
    for (Character* enemy : reversed(enemies)) {
        attackEnemy(*enemy, hero.damage());
    }
    playBlow(hero);
}

void Combat::attackEnemy(Character& enemy, double damage) {
    // A dying enemy is still in its lane and can be struck again. Without this test, a second blow
    // would pay for the same kill twice.
    if (!enemy.ready() || enemy.health() <= 0) {
        return;
    }
    wound(enemy, damage);
    HUDManager::instance().enemyHealthChanged(enemy);
    if (enemy.health() > 0) {
        hitGrunts_.play(run_, hitGruntIds_);
    } else {
        kill(enemy);
    }
}

void Combat::kill(Character& enemy) {
    GameStatsManager& stats = GameStatsManager::instance();
    // The enemy's worth is multiplied before it is made whole: 15 with a doubler value of 2 adds
    // 30.
    stats.addStandardCurrency(platform::toInt(enemy.standardCurrency() * parts_.coinDoubler.value));
    coins_.burst(enemy.sprite()->position(), enemy.displayData().coinObjects);
    // From here on the enemy neither attacks nor takes damage, though it is still in its lane.
    enemy.setReady(false);
    // The shared grunts are only for deaths without a sound of their own.
    if (!playDeath(enemy)) {
        deathGrunts_.play(run_, deathGruntIds_);
    }
    stats.enemyKilled(enemy);
}

void Combat::onEnemyDieAnimation(Character& enemy) {
    // The wave is told first, so that bosses left lying as trophies count as down too.
    enemy.wave()->enemyDown();
    // The bosses of the final wave stay where they fell, as trophies.
    if (enemy.behaviorType() != BEHAVIOR_TYPE_ENEMY_BOSS || !LevelManager::instance().inFinalWave()) {
        // The lane has to let go first: with no slot free, fadeAway() gives the enemy back to its
        // pool at once, and the lane would be left holding an actor that may be lent again.
        parts_.lanes.remove(enemy);
        parts_.bodies.fadeAway(enemy);
    }
}

void Combat::startEnemyAttack(Character& enemy) {
    // A boss's first two attacks in a lane are counted, and at its next turn it tries to hop
    // instead. If hop() gives false it strikes, and the count stays at 2, so it tries again next
    // time.
    if (enemy.behaviorType() != BEHAVIOR_TYPE_ENEMY_BOSS ||
        enemy.lastQueueAttacks() < BOSS_ATTACKS_PER_LANE) {
        enemy.setLastQueueAttacks(enemy.lastQueueAttacks() + 1);
    } else if (parts_.arrival.hop(enemy)) {
        return;
    }
    playAttack(enemy);
}

void Combat::onEnemyAttackAnimation(Character& enemy) {
    // A blow already under way when the run ends does no harm.
    if (parts_.ending.ended()) {
        return;
    }
    // An enemy hits only the hero of its own lane.
    Character& hero = *parts_.party.heroes()[laneOf(enemy)];
    wound(hero, enemy.damage());
    playBlow(enemy);
    Party::showHealth(hero);
    if (hero.health() <= 0) {
        parts_.ending.onHeroFell();
        playDeath(hero);
    }
    Tutorial::instance().onHeroHit(hero);
}

void Combat::wound(Character& victim, double damage) {
    // Health stops at 0: a blow of 10 against 3 leaves 0, not -7. Heroes and enemies both take
    // their damage here.
    victim.setHealth(std::max(0.0, victim.health() - damage));
    run_.field.elevator().addStains(victim);
    blood_.burst(victim);
}

void Combat::playAttack(Character& attacker) {
    // The pick may be null. Then no animation is triggered, and playBlow() has neither sound nor
    // shake to give.
    attacker.setCurrentAttack(attacker.data().pickAttack(variantSetOf(attacker), run_.random));
    if (attacker.currentAttack()) {
        attacker.triggerAnimation(attacker.currentAttack()->trigger);
    }
}

void Combat::playBlow(const Character& attacker) {
    if (const AttackData* blow = attacker.currentAttack()) {
        run_.playAnyOf(blow->sounds);
        run_.field.shake(blow->impact);
    }
}

bool Combat::playDeath(Character& character) {
    const DeathData* death = character.data().pickDeath(variantSetOf(character), run_.random);
    if (!death) {
        return false;
    }
    character.triggerAnimation(death->trigger);
    run_.playAnyOf(death->sounds);
    run_.field.shake(death->impact);
    // False covers both a missing death and a silent one. kill() then plays a grunt, while a
    // hero's death ignores the result.
    return !death->sounds.empty();
}

} // namespace app
