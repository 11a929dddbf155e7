/*
 * Plays the game by sending keys and touches, deciding anew at each look. Waiting in playUntil()
 * drives act(), which fights during play, taps tutorial pop-ups and otherwise lets go. Fighting
 * compares what each lane wants with what its hand does, and changes the hand once the difference
 * has outlasted the reaction time. The record of pressed hands must match what was sent to the
 * host, so hands are changed through setHand() alone.
 */
#include "player/Bot.h"

#include "app/character/Character.h"
#include "app/game/Game.h"
#include "app/gameplay/GameplayManager.h"
#include "framework/states/StateManager.h"
#include "platform/data/Format.h"

namespace tools::player {

using namespace app;
using platform::TouchPhase;

namespace {

constexpr PerLane<int> LANE_KEYS{platform::KEY_LEFT, platform::KEY_UP, platform::KEY_RIGHT};
/// Fingers 0 to 2 belong to the lanes.
constexpr int FREE_FINGER = QUEUE_COUNT;

constexpr double LOW_HEALTH = 0.35;
constexpr double LOW_STAMINA = 0.1;
constexpr int CROWD = 5;
constexpr double WORRYING_HEALTH = 0.6;
constexpr int CROWD_WHEN_WORRIED = 3;
constexpr double POWER_UP_PAUSE_MS = 500;

constexpr int FIRST_LEVEL_PRODUCT_ID = 60;
constexpr int LEVEL_COUNT = 7;

bool isThreat(const Character* enemy) {
    return enemy->ready() && enemy->health() > 0;
}

int countThreats(BehaviorType kind) {
    int count = 0;
    for (const auto& queue : GameplayManager::instance().enemyQueues()) {
        for (const Character* enemy : queue) {
            count += isThreat(enemy) && enemy->behaviorType() == kind;
        }
    }
    return count;
}

} // namespace

double lowestHealthRatio() {
    // Starting from full health, the result never exceeds 1.
    double lowest = 1;
    for (const Character* hero : GameplayManager::instance().playerCharacters()) {
        lowest = std::min(lowest, hero->healthRatio());
    }
    return lowest;
}

void Bot::startRun(int levelId) {
    // A lane still held from before would otherwise carry over into the new run.
    letGo();
    Game::instance().setChosenLevelId(levelId);
    Game::states().pushState(GAME_STATE_LOAD_IN_GAME, {{"toState", GAME_STATE_GAMEPLAY}, {"method", "set"}});
    player_.waitForState(GAME_STATE_GAMEPLAY);
}

void Bot::change(BotSettings settings) {
    // Must come before the new settings: releasing depends on whether the hand went down as a key
    // or as a finger.
    letGo();
    settings_ = settings;
}

void Bot::play(double seconds) {
    // The host's timer counts milliseconds. The extra second on the time limit lets the clock end
    // the wait first.
    const double end = player_.host().timer() + seconds * 1000;
    playUntil(
        "time to pass", [&] { return player_.host().timer() >= end; }, seconds + 1);
}

void Bot::playUntil(std::string_view what, const std::function<bool()>& done, double seconds) {
    const auto doneOrAct = [&] {
        // Tested before acting, so the look that ends the wait sends no more input.
        if (done()) {
            return true;
        }
        act();
        return false;
    };
    player_.waitUntil(what, doneOrAct, seconds);
}

bool Bot::playToEnd() {
    // Stays false unless the run ends with the level complete; the callback writes to this local
    // variable.
    bool won = false;
    const auto ending = GameplayManager::instance().on(
        EVENT_LEVEL_ENDED, [&](int reason) { won = reason == LEVEL_END_REASON_LEVEL_COMPLETE; });
    playUntil("the run to end", [] { return Game::states().currentStateId() == GAME_STATE_LEVEL_END; });
    // The last look returned without acting, so lanes may still be held.
    letGo();
    player_.waitForState(GAME_STATE_LEVEL_END);
    return won;
}

void Bot::act() {
    const std::string_view state = Game::states().currentStateId();
    // The heroes are held by pointer and fighting dereferences them, so the bot does not fight
    // while the first is null.
    if (state == GAME_STATE_GAMEPLAY && GameplayManager::instance().playerCharacters().front()) {
        fight();
        return;
    }
    letGo();
    if (state.starts_with("GAME_STATE_TUTORIAL") && !Game::states().transitioning()) {
        poke("button1");
    }
}

void Bot::fight() {
    // One hero at zero health is enough to stop all fighting; then only a rez kit is tried, again
    // at each look.
    if (lowestHealthRatio() == 0) {
        letGo();
        if (settings_.usesRezKits && GameplayManager::instance().hasRezKit()) {
            poke("rezkitUseButton");
        }
        return;
    }
    for (int lane = 0; lane < QUEUE_COUNT; ++lane) {
        Hand& hand = hands_[lane];
        // Counts only while wish and hand disagree, and starts over as soon as they agree, so a
        // brief flicker causes no press. At 60 frames a second each look adds about 0.017, and a
        // reaction time of 0.25 takes about 15 looks.
        hand.waited = wants(lane) == hand.down ? 0 : hand.waited + 1 / player_.host().frameRate();
        if (hand.waited > settings_.reactionSeconds) {
            setHand(lane, !hand.down);
        }
    }
    if (settings_.usesPowerUps && player_.host().timer() >= nextPowerUpMs_) {
        // Limits the checks to one per 500 ms, or about one look in 30 at 60 frames a second.
        nextPowerUpMs_ = player_.host().timer() + POWER_UP_PAUSE_MS;
        usePowerUps();
    }
}

bool Bot::wants(int lane) const {
    const auto& enemies = GameplayManager::instance().enemyQueues()[lane];
    const Character& hero = *GameplayManager::instance().playerCharacters()[lane];
    // Idle matches neither style and so wants nothing. When aiming, a limit of 1 includes a hero
    // at exactly full health.
    return settings_.style == BotSettings::Style::HOLDING_ALL ||
           (settings_.style == BotSettings::Style::AIMING &&
            hero.healthRatio() <= settings_.fightsBelowHealth &&
            std::any_of(enemies.begin(), enemies.end(), isThreat));
}

void Bot::setHand(int lane, bool down) {
    Hand& hand = hands_[lane];
    if (!settings_.touch) {
        player_.host().key(LANE_KEYS[lane], down);
    } else if (!down) {
        // Lifts the finger where it went down, so the button need not be showing any more. The
        // lane doubles as the finger's number.
        player_.host().touch(TouchPhase::ENDED, hand.spot, lane);
    } else if (const auto* button = player_.find(platform::format("attackButton%s", lane))) {
        hand.spot = button->globalBounds().center();
        player_.host().touch(TouchPhase::BEGAN, hand.spot, lane);
    } else {
        // With no button to press, the hand's state and waiting time stay as they are, so the next
        // look tries again.
        return;
    }
    hand.down = down;
    hand.waited = 0;
}

void Bot::letGo() {
    for (int lane = 0; lane < QUEUE_COUNT; ++lane) {
        if (hands_[lane].down) {
            setHand(lane, false);
        }
    }
}

// A button without stock, or whose effect is running, ignores the tap.
void Bot::usePowerUps() {
    const int bosses = countThreats(BEHAVIOR_TYPE_ENEMY_BOSS);
    const int enemies = bosses + countThreats(BEHAVIOR_TYPE_ENEMY_NORMAL);
    // Four enemies count as a crowd when the weakest hero is at 0.5, where 3 suffice, but not at
    // 0.8, where it takes 5. Bosses are included in the number.
    const bool pressed = enemies >= (lowestHealthRatio() < WORRYING_HEALTH ? CROWD_WHEN_WORRIED : CROWD);
    const std::pair<int, bool> occasions[] = {
        {POWER_UP_MEDIKIT, lowestHealthRatio() < LOW_HEALTH},
        {POWER_UP_ATTACK_BOOST, bosses > 0 || pressed},
        {POWER_UP_HASTE_BOOST, enemies > 0 && GameplayManager::instance().stamina() < LOW_STAMINA},
        {POWER_UP_HOLY_SMITE, pressed},
    };
    // Several may be tapped in one round, as each tap ends before the next begins.
    for (const auto& [id, called] : occasions) {
        if (called) {
            poke(platform::format("powerUp%s", id));
        }
    }
}

void Bot::poke(std::string_view name) {
    if (const auto* control = player_.find(name)) {
        const platform::Point spot = control->globalBounds().center();
        // A finger of its own, so a tap does not disturb those holding lanes. A control that is
        // not found is passed over.
        player_.host().touch(TouchPhase::BEGAN, spot, FREE_FINGER);
        player_.host().touch(TouchPhase::ENDED, spot, FREE_FINGER);
    }
}

nlohmann::json veteranSave(const PerLane<int>& lineup) {
    nlohmann::json save{{"game", {{"chosenCharacterIds", lineup}}}, {"tutorial", {{"enabled", false}}}};
    for (int level = 0; level < LEVEL_COUNT; ++level) {
        // Levels are owned as store products, here 60 to 66. The first push turns the absent entry
        // into an array.
        save["store"]["products"].push_back({{"id", FIRST_LEVEL_PRODUCT_ID + level}, {"owned", true}});
    }
    return save;
}

} // namespace tools::player
