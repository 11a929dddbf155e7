/*
 * Plays a run of the whole game for a test, with a bot at the controls, up to the moment that the
 * test is about. The constructor puts the save into `setup`, startRun() boots the game if need be
 * and gives it to a new bot, and the two play methods drive that bot until something happens. The
 * static accessors read the singletons of the running game.
 */
#pragma once

#include "app/character/Character.h"
#include "app/game/Game.h"
#include "app/gameplay/GameplayManager.h"
#include "app/level/LevelManager.h"
#include "framework/states/StateManager.h"
#include "player/Bot.h"
#include "support/GameTest.h"

#include <optional>

namespace app {

using tools::player::BotSettings;

/// For tests of a run, played by the bot for a player who owns every level and has no supplies.
class RunTest : public GameTest {
protected:
    static constexpr BotSettings WATCHING{.style = BotSettings::Style::IDLE};

    // launch() builds the player from `setup`, so a test that wants another save must change it
    // before the first boot.
    RunTest() { setup.save = tools::player::veteranSave(); }

    /// Boots first, unless the test already has.
    void startRun(int levelId, BotSettings settings = {}) {
        // A game that the test booted itself is kept as it stands; a second call replaces only the
        // bot.
        bot.emplace(player ? *player : boot(), settings);
        bot->startRun(levelId);
    }

    static GameplayManager& gameplay() { return GameplayManager::instance(); }
    static LevelManager& levels() { return LevelManager::instance(); }
    static Character& hero(int lane) { return *gameplay().playerCharacters()[lane]; }
    static double runClock() { return gameplay().time().time(); }

    /// Null when there is none.
    static Character* findEnemy(const std::function<bool(const Character&)>& matches) {
        for (const auto& queue : gameplay().enemyQueues()) {
            for (Character* enemy : queue) {
                if (matches(*enemy)) {
                    return enemy;
                }
            }
        }
        return nullptr;
    }

    Character& playUntilLanded(BehaviorType kind) {
        const auto landed = [kind](const Character& enemy) {
            return enemy.ready() && enemy.behaviorType() == kind;
        };
        bot->playUntil("an enemy to land", [&] { return findEnemy(landed) != nullptr; });
        // The wait tells only that such an enemy exists, so the same search runs again to get it.
        return *findEnemy(landed);
    }

    void playUntilAHeroFalls() {
        bool fell = false;
        const auto listening = gameplay().on(EVENT_PLAYER_DIED, [&] { fell = true; });
        bot->playUntil("a hero to fall", [&] { return fell; });
    }

    std::optional<tools::player::Bot> bot;
};

} // namespace app
