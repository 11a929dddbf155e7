/*
 * Holds dead enemies in a fixed set of slots while a tween fades them, then takes them off the
 * elevator and the HUD and returns them to their pools. A finished fade, a full set of slots and
 * clear() all end in cleanEnemy().
 */
#include "app/gameplay/Bodies.h"

#include "app/character/Character.h"
#include "app/gameplay/CharacterPools.h"
#include "app/hud/HUDManager.h"

#include <utility>

namespace app {
namespace {

constexpr double LIE_SECONDS = 1.5;
constexpr double FADE_SECONDS = 0.5;

} // namespace

void Bodies::fadeAway(Character& enemy) {
    for (Body& body : bodies_) {
        if (!body.enemy) {
            body.enemy = &enemy;
            run_.clocks.scheduler.add(body.fade.reset(*enemy.sprite(), FADE_SECONDS)
                                          .delay(LIE_SECONDS)
                                          .fadeTo(0)
                                          .onComplete([this, &body] { release(body); }));
            return;
        }
    }
    cleanEnemy(enemy);
}

void Bodies::cleanEnemy(Character& enemy) {
    run_.field.elevator().removeEnemy(enemy);
    HUDManager::instance().enemyRemoved(enemy);
    pools_.giveBack(enemy);
}

void Bodies::clear() {
    for (Body& body : bodies_) {
        if (body.enemy) {
            release(body);
        }
    }
}

void Bodies::release(Body& body) {
    // clear() can arrive in mid-fade, so the tween is stopped before the slot is emptied.
    body.fade.unschedule();
    cleanEnemy(*std::exchange(body.enemy, nullptr));
}

} // namespace app
