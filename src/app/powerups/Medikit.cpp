/*
 * Records each hero's health at the start and, every frame, sets it to that value plus a growing
 * share of the hero's total.
 */
#include "app/powerups/Medikit.h"

#include "app/character/Character.h"
#include "app/gameplay/GameplayManager.h"
#include "app/hud/HUDManager.h"

namespace app {

void Medikit::startEffect() {
    for (const int lane : LANES_RIGHT_TO_LEFT)
        startHealths_[lane] = run().playerCharacters()[lane]->health();
}

void Medikit::applyEffect(double progress) {
    for (const int lane : LANES_RIGHT_TO_LEFT) {
        Character& hero = *run().playerCharacters()[lane];
        const double target = startHealths_[lane] + hero.totalHealth() * strength().health * progress;
        // With a total of 100, a start of 80 and a share of 0.5, progress 0.2 gives 90. Targets
        // above 100 are not written.
        if (target <= hero.totalHealth()) {
            hero.setHealth(target);
            HUDManager::instance().playerHealthChanged(lane, hero.healthRatio());
        }
    }
}

} // namespace app
