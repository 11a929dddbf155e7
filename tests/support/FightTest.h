#pragma once

#include "app/character/Character.h"
#include "app/gameplay/GameplayManager.h"
#include "app/powerups/PowerUpManager.h"
#include "platform/data/Format.h"
#include "player/Bot.h"
#include "support/GameTest.h"

namespace app {

/// For tests of what the player sees and uses in a run. Nobody attacks unless the test does.
class FightTest : public GameTest {
protected:
    static constexpr int STOCK = 3;

    FightTest() {
        setup.save = tools::player::veteranSave();
        setup.save["powerUps"]["powerUps"] = nlohmann::json::array();
        for (int id = POWER_UP_MEDIKIT; id <= POWER_UP_HOLY_SMITE; ++id)
            setup.save["powerUps"]["powerUps"].push_back({{"id", id}, {"consumableQuantity", STOCK}});
    }

    /// Boots, and plays the first level until its controls have appeared.
    void enterFight() {
        tools::player::Bot(boot()).startRun(0);
        player->reach("attackButton1");
    }

    static GameplayManager& run() { return GameplayManager::instance(); }
    static Character& hero(int lane) { return *run().playerCharacters()[lane]; }
    static PowerUp& powerUp(int id) { return *PowerUpManager::instance().getPowerUp(id); }

    void use(int powerUpId) { player->tap(platform::format("powerUp%s", powerUpId)); }

    static std::vector<Character*> landedEnemies() {
        std::vector<Character*> landed;
        for (const auto& queue : run().enemyQueues())
            std::copy_if(queue.begin(), queue.end(), std::back_inserter(landed), std::mem_fn(&Character::ready));
        return landed;
    }

    Character& awaitEnemy() {
        player->waitUntil("an enemy to land", [] { return !landedEnemies().empty(); });
        return *landedEnemies().front();
    }

    /// Makes the enemies' next blow deadly, and the later ones harmless.
    void letAHeroFall() {
        constexpr double DEADLY = 1000;
        bool fallen = false;
        const auto fall = run().on(EVENT_PLAYER_DIED, [&] { fallen = true; });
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
