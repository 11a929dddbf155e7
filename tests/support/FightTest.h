#pragma once

#include "app/gameplay/AttackInput.h"
#include "app/powerups/PowerUpManager.h"
#include "platform/data/Format.h"
#include "support/RunTest.h"

namespace app {

/// For tests of what the player sees and uses in a run. Nobody attacks unless the test does.
class FightTest : public RunTest {
protected:
    static constexpr int STOCK = 3;

    FightTest() {
        for (int id = POWER_UP_MEDIKIT; id <= POWER_UP_HOLY_SMITE; ++id)
            setup.save["powerUps"]["powerUps"].push_back({{"id", id}, {"consumableQuantity", STOCK}});
    }

    /// Boots, and plays the first level until its controls have appeared.
    void enterFight() {
        boot();
        startRun(0, WATCHING);
        player->reach("attackButton1");
    }

    static PowerUp& powerUp(int id) { return *PowerUpManager::instance().getPowerUp(id); }

    /// The lanes that the run sees held, left to right.
    static std::vector<int> heldLanes() {
        std::vector<int> held;
        for (int lane = 0; lane < QUEUE_COUNT; ++lane) {
            if (gameplay().activeActionButtons()[lane] != AttackInput::RELEASED)
                held.push_back(lane);
        }
        return held;
    }

    void use(int powerUpId) { player->tap(platform::format("powerUp%s", powerUpId)); }

    static std::vector<Character*> landedEnemies() {
        std::vector<Character*> landed;
        for (const auto& queue : gameplay().enemyQueues())
            std::copy_if(queue.begin(), queue.end(), std::back_inserter(landed),
                         std::mem_fn(&Character::ready));
        return landed;
    }

    /// Makes the enemies' next blow deadly, and the later ones harmless.
    void letAHeroFall() {
        constexpr double DEADLY = 1000;
        bool fallen = false;
        const auto fall = gameplay().on(EVENT_PLAYER_DIED, [&] { fallen = true; });
        player->waitUntil("a hero to fall", [&] {
            for (Character* enemy : landedEnemies())
                enemy->setAttackModifier(fallen ? 0 : DEADLY);
            return fallen;
        });
    }

    /// All of a class that is on screen, from back to front.
    template <typename T>
    std::vector<T*> showing() const {
        std::vector<T*> found;
        player->forEachShowing([&](platform::DisplayObject& object) {
            if (auto* match = dynamic_cast<T*>(&object))
                found.push_back(match);
        });
        return found;
    }
};

} // namespace app
