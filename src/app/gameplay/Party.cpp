/*
 * Borrows three heroes from the pools, ties them to the car's slots, the scheduler and the life
 * bars, and returns them. place must come before regenerate, revive and celebrate, which follow
 * the hero pointers without a null check, while dismiss skips empty lanes. The heroes point into
 * slots_, so the party must stay where it is in memory while they are placed.
 */
#include "app/gameplay/Party.h"

#include "app/Constants.h"
#include "app/gameplay/CharacterPools.h"
#include "app/gameplay/Consumables.h"
#include "app/hud/HUDManager.h"
#include "platform/core/Reversed.h"

#include <stdexcept>

#include <utility>

namespace app {

using platform::reversed;

namespace {

constexpr PerLane<PositionSlot> HERO_SLOTS{{
    {QUEUE_LEFT, {-135, 25}, -1, 11},
    {QUEUE_CENTER, {0, 0}, 1, 10},
    {QUEUE_RIGHT, {135, 25}, 1, 11},
}};

} // namespace

Party::Party(RunContext run, CharacterPools& pools) : run_(run), pools_(pools), slots_(HERO_SLOTS) {}

void Party::place(const PerLane<int>& characterIds, CharacterCallback onAttack) {
    // Returns the last party first, so that the pools have those heroes to lend again.
    dismiss();
    for (const int lane : LANES_RIGHT_TO_LEFT) {
        Character* hero = pools_.take(characterIds[lane]);
        if (!hero) {
            // Heroes placed before the failure stay in heroes_, so a later dismiss still returns
            // them.
            throw std::logic_error("Hero " + std::to_string(characterIds[lane]) + " has not been loaded");
        }
        heroes_[lane] = hero;
        hero->reset();
        hero->setPositionSlot(&slots_[lane]);
        hero->sprite()->setAlpha(1);
        hero->addAnimationEventCallback(EVENT_ATTACK, onAttack);
        run_.field.elevator().addPlayer(*hero);
        run_.clocks.scheduler.add(*hero);
        standUp(*hero);
    }
}

// Each entry is nulled as its hero goes back, so a second call does nothing. The scheduler is left
// alone here; Run::clear purges it beforehand.
void Party::dismiss() {
    for (Character*& hero : reversed(heroes_)) {
        if (hero) {
            run_.field.elevator().removePlayer(*hero);
            hero->removeAnimationEventCallbacks();
            pools_.giveBack(*std::exchange(hero, nullptr));
        }
    }
}

void Party::regenerate(double seconds) {
    for (Character* hero : reversed(heroes_)) {
        if (hero->healthRegenRate() != 0 && hero->healthRatio() != 1) {
            hero->regenHealth(seconds);
            showHealth(*hero);
        }
    }
}

// The search runs from the last lane to the first, so on a tie the higher lane is revived. The
// others are raised but not lowered: with a secondary share of 0.5 and a total of 200, a health of
// 60 becomes 100 and 150 stays. The fallen hero's life bar waits for standUp.
Character& Party::revive(const RezKit& kit) {
    Character& fallen = **std::min_element(heroes_.rbegin(), heroes_.rend(),
                                           [](auto* a, auto* b) { return a->health() < b->health(); });
    fallen.setHealth(fallen.totalHealth() * kit.primaryCharacterHealth);
    for (Character* hero : reversed(heroes_)) {
        const double least = hero->totalHealth() * kit.secondaryCharacterHealth;
        if (hero != &fallen && hero->health() < least) {
            hero->setHealth(least);
            showHealth(*hero);
        }
    }
    return fallen;
}

void Party::standUp(Character& hero) {
    const bool underRoof = hero.positionSlot()->queueId == QUEUE_CENTER;
    hero.triggerAnimation(underRoof ? ANIM_TRIGGER_IDLE_UP : ANIM_TRIGGER_IDLE_STAND);
    showHealth(hero);
}

void Party::celebrate() {
    for (Character* hero : reversed(heroes_)) {
        hero->triggerAnimation(ANIM_TRIGGER_CELEBRATE);
        if (hero->data().celebrateSoundId != -1) {
            run_.sounds.play(hero->data().celebrateSoundId);
        }
    }
}

void Party::showHealth(const Character& hero) {
    HUDManager::instance().playerHealthChanged(hero.positionSlot()->queueId, hero.healthRatio());
}

} // namespace app
