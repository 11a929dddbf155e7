// A run as the player sees it: a busy fight in each scenario, a boss, the power-ups, the offer and the
// tutorial.

#include "app/character/Character.h"
#include "app/game/Game.h"
#include "app/gameplay/GameplayManager.h"
#include "app/hud/FeedbackSystem.h"
#include "app/level/LevelManager.h"
#include "app/powerups/PowerUpManager.h"
#include "platform/data/Format.h"
#include "player/Bot.h"
#include "tour/Tour.h"

namespace tools::tour {
namespace {

using namespace app;
using player::Bot;

constexpr player::BotSettings FIGHTING{.touch = true};
constexpr player::BotSettings WATCHING{.style = player::BotSettings::Style::IDLE};
constexpr int ENDLESS_LEVEL = 2;
constexpr int CROWD = 5;

// The lineup goes into the save the game starts from, the level to the bot's startRun.
struct Outing {
    std::string_view name;
    int levelId;
    PerLane<int> lineup;
};

constexpr Outing OUTINGS[] = {{"office", 0, {0, 2, 1}},
                              {"hospital", 1, {3, 4, 5}},
                              {"crypt", 3, {6, 7, 9}},
                              {"foundry", 4, {10, 8, 3}},
                              {"inferno", 5, {9, 11, 10}}};

// The time runs from the tap to the picture. It must be at least 0.6, the part shootPowerUp keeps
// for the end.
struct Showing {
    std::string_view name;
    int powerUpId;
    double secondsIn;
};

constexpr Showing POWER_UPS[] = {{"medikit", POWER_UP_MEDIKIT, 1.2},
                                 {"steroids", POWER_UP_ATTACK_BOOST, 3},
                                 {"adrenaline", POWER_UP_HASTE_BOOST, 3},
                                 {"holy-smite", POWER_UP_HOLY_SMITE, 1.3}};

player::Setup veteran(const PerLane<int>& lineup = Game::START_LINEUP) {
    return {.save = player::veteranSave(lineup)};
}

// Counts over all the lanes together, leaving out enemies that are not ready yet.
int countLanded(BehaviorType kind) {
    int count = 0;
    for (const auto& queue : GameplayManager::instance().enemyQueues()) {
        for (const Character* enemy : queue)
            count += enemy->ready() && enemy->behaviorType() == kind;
    }
    return count;
}

/// Plays on with a party that is propped up, so that the picture does not depend on the balance.
void surviveUntil(Bot& bot, std::string_view what, const std::function<bool()>& done) {
    // The heroes are topped up each time the bot asks whether it is done. Health only ever goes
    // up: with a total of 100, 30 becomes 50 and 80 stays.
    bot.playUntil(what, [&] {
        for (Character* hero : GameplayManager::instance().playerCharacters())
            hero->setHealth(std::max(hero->health(), hero->totalHealth() / 2));
        return done();
    });
}

// Call it after boot; the stock is filled before the run starts. A power-up with id 3 gets 5 - 3 =
// 2. The single rez kit matters to shootBossAndFall, which uses it up between its two falls.
void startStocked(Bot& bot, int levelId) {
    for (const auto& powerUp : PowerUpManager::instance().powerUps())
        powerUp->setConsumableQuantity(CROWD - powerUp->id());
    GameplayManager::instance().rezkits().front().consumableQuantity = 1;
    bot.startRun(levelId);
}

/// Fights on to a wave that fills the lanes, lets it, and strikes back.
void gatherCrowd(Bot& bot) {
    constexpr int CROWDED_WAVE = 4;
    surviveUntil(bot, "a crowded wave", [] { return LevelManager::instance().waveIndex() == CROWDED_WAVE; });
    bot.change(WATCHING);
    surviveUntil(bot, "a crowd", [] {
        return countLanded(BEHAVIOR_TYPE_ENEMY_NORMAL) + countLanded(BEHAVIOR_TYPE_ENEMY_BOSS) >= CROWD;
    });
    bot.change(FIGHTING);
}

void shootBusyFight(Scene& scene, const Outing& outing) {
    scene.boot();
    Bot bot(scene, FIGHTING);
    startStocked(bot, outing.levelId);
    gatherCrowd(bot);
    // Time for the party to be striking again when the picture is taken.
    bot.play(0.6);
    scene.shoot(outing.name);
}

void shootPowerUp(Scene& scene, const Showing& showing) {
    scene.boot();
    Bot bot(scene, WATCHING);
    startStocked(bot, ENDLESS_LEVEL);
    // As many enemies as there are lanes, though not necessarily one in each.
    surviveUntil(bot, "company", [] { return countLanded(BEHAVIOR_TYPE_ENEMY_NORMAL) >= QUEUE_COUNT; });
    scene.tap(platform::format("powerUp%s", showing.powerUpId));
    // The medikit's 1.2 seconds are 0.6 of watching and 0.6 of fighting. The smite's 1.3 are
    // watched throughout, so that no blows of the party mix with it.
    bot.play(showing.secondsIn - 0.6);
    bot.change(showing.powerUpId == POWER_UP_HOLY_SMITE ? WATCHING : FIGHTING);
    bot.play(0.6);
    scene.shoot(showing.name);
}

void shootBossAndFall(Scene& scene) {
    scene.boot();
    Bot bot(scene, FIGHTING);
    startStocked(bot, 0);
    // Waits for the boss to have landed and for a feedback message to be up in the same moment.
    surviveUntil(bot, "a boss", [] {
        return countLanded(BEHAVIOR_TYPE_ENEMY_BOSS) > 0 && FeedbackSystem::instance().currentMessage();
    });
    bot.play(1);
    scene.shoot("boss");

    // Uses the bot's own playUntil and not surviveUntil, which would keep propping up the heroes
    // that have to fall.
    const auto fall = [&](std::string_view picture) {
        bot.change(WATCHING);
        bot.playUntil("a hero to fall", [&] { return scene.find("rezkitUseButton") != nullptr; });
        scene.run(1.5);
        scene.shoot(picture);
    };
    fall("rez-kit-offer");
    // Spends the only kit, so the second fall shows the same offer with none left.
    scene.tap("rezkitUseButton");
    fall("no-rez-kit");
}

// Walks through the tutorial in one run, so the steps must be awaited in the order the game brings
// them. Before the later ones the bot's style changes to suit: holding all for stamina, fighting
// for the boss, idle for health.
void shootTutorial(Scene& scene) {
    scene.boot();
    Bot bot(scene, FIGHTING);
    bot.startRun(0);
    const auto shootStep = [&](std::string_view stateId, std::string_view picture) {
        // The state id also serves as the bot's description of what it waits for.
        bot.playUntil(stateId, [&] { return scene.state() == stateId; });
        scene.run(1.2);
        scene.shoot(picture);
        scene.tapInto("button1", GAME_STATE_GAMEPLAY);
    };
    shootStep(GAME_STATE_TUTORIAL_GAMEPLAY_ATTACK, "tutorial-attack");
    scene.run(0.5);
    scene.shoot("countdown");
    bot.change({.style = player::BotSettings::Style::HOLDING_ALL, .touch = true});
    shootStep(GAME_STATE_TUTORIAL_STAMINA, "tutorial-stamina");
    bot.change(FIGHTING);
    shootStep(GAME_STATE_TUTORIAL_BOSS, "tutorial-boss");
    bot.change(WATCHING);
    shootStep(GAME_STATE_TUTORIAL_GAMEPLAY_HEALTH, "tutorial-health");
}

} // namespace

// Each play runs its script before it returns, so the lambdas may hold the loop variables by
// reference.
void tourHud(Tour& tour) {
    for (const Outing& outing : OUTINGS)
        tour.play(veteran(outing.lineup), [&](Scene& scene) { shootBusyFight(scene, outing); });
    for (const Showing& showing : POWER_UPS)
        tour.play(veteran(), [&](Scene& scene) { shootPowerUp(scene, showing); });
    tour.playEverywhere(veteran(), shootBossAndFall);

    player::Setup tallPhone = veteran();
    tallPhone.device.screen = {720, 1560};
    // The suffix keeps these pictures from overwriting those of the same names from
    // playEverywhere.
    tour.play(tallPhone, shootBossAndFall, "-tall");
    // An empty setup and not a veteran's save, since this scene needs the tutorial to come up.
    tour.play({}, shootTutorial);
}

} // namespace tools::tour
