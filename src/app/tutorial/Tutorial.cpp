/*
 * Explains four things the first time they matter in play. A report from the game, such as a hit
 * or spent stamina, goes through explain(), which eases the clocks to a stop and pushes the
 * lesson's state. The state manager's events carry on from there: entering dresses the pop-up, and
 * leaving marks the lesson as explained, restarts the clocks and asks for a save. init() must come
 * before updates, resets and reports, because they use the hints it creates.
 */
#include "app/tutorial/Tutorial.h"

#include "app/Constants.h"
#include "app/character/Character.h"
#include "app/gameplay/GameplayManager.h"
#include "app/screens/TutorialPopUp.h"
#include "app/tutorial/TapHints.h"
#include "framework/core/AssetManager.h"
#include "framework/states/GameState.h"
#include "framework/states/GameStateManager.h"
#include "platform/display/Image.h"

#include <nlohmann/json.hpp>

namespace app {
namespace {

using framework::GameStateManager;
using framework::TransitionData;

struct Lesson {
    std::string_view stateId;
    const char* saveKey;
    std::string_view picture;
};

// Steps are used as indexes into this table, so its order must follow that of Tutorial::Step. The
// attack lesson has no picture of its own and leaves the pop-up's image untouched.
constexpr std::array<Lesson, Tutorial::STEP_COUNT> LESSONS{{
    {GAME_STATE_TUTORIAL_GAMEPLAY_ATTACK, "gameplayAttackExplained", {}},
    {GAME_STATE_TUTORIAL_GAMEPLAY_HEALTH, "gameplayHealthExplained", "tutorial_medikit_icon"},
    {GAME_STATE_TUTORIAL_STAMINA, "staminaExplained", "tutorial_stamina_icon"},
    {GAME_STATE_TUTORIAL_BOSS, "bossExplained", "tutorial_steroids_icon"},
}};

constexpr double LOW_HEALTH = 0.2;
constexpr double LOW_STAMINA = 0.3;
constexpr double CLOCK_EASE_SECONDS = 1;

/// STEP_COUNT for any other state.
std::size_t stepOf(std::string_view stateId) {
    const auto found = std::find_if(LESSONS.begin(), LESSONS.end(),
                                    [stateId](const Lesson& lesson) { return lesson.stateId == stateId; });
    // When nothing matches, find_if returns the end, whose distance from the start is the table's
    // size, STEP_COUNT.
    return static_cast<std::size_t>(found - LESSONS.begin());
}

// Both clocks are scaled under ids of the tutorial's own, and always together: 0 brings them to a
// halt and 1 lets them run again.
void easeClocksTo(double scale) {
    GameplayManager& run = GameplayManager::instance();
    run.time().scale(TUTORIAL_GAMEPLAY_TIME_SCALE_ID, scale, CLOCK_EASE_SECONDS);
    run.timeScaled().scale(TUTORIAL_GAMEPLAY_TIME_SCALED_SCALE_ID, scale, CLOCK_EASE_SECONDS);
}

} // namespace

Tutorial::Tutorial() = default;
// Defined here, where TapHints is a complete type, because the unique_ptr needs that to delete it.
Tutorial::~Tutorial() = default;

void Tutorial::init() {
    hints_ = std::make_unique<TapHints>();
    GameStateManager& states = GameStateManager::instance();
    subscriptions_.add(states, framework::EVENT_ENTER_STARTED,
                       [this](const TransitionData& transition) { onGameStateEnterStarted(transition); });
    subscriptions_.add(states, framework::EVENT_EXIT_FINISHED,
                       [this](const TransitionData& transition) { onGameStateExitFinished(transition); });
}

void Tutorial::update(double seconds) {
    hints_->update(seconds);
}

void Tutorial::setEnabled(bool enabled) {
    // Only switching on from off forgets the lessons. Enabling a tutorial that is already on keeps
    // its progress.
    if (enabled && !enabled_)
        reset();
    enabled_ = enabled;
    dispatch(framework::EVENT_SAVE_CHANGED);
}

void Tutorial::reset() {
    explained_.reset();
    hints_->hide();
}

void Tutorial::onEnemyLanded(const Character& enemy) {
    // Whatever lands that is not a boss falls due for the attack lesson, and explain() ignores it
    // once that has been given.
    explain(enemy.behaviorType() == BEHAVIOR_TYPE_ENEMY_BOSS ? BOSS : GAMEPLAY_ATTACK);
}

void Tutorial::onHeroHit(const Character& hero) {
    // A hero whose health has run out is past helping, so the lesson needs some health left, up to
    // and including a fifth.
    if (hero.health() > 0 && hero.healthRatio() <= LOW_HEALTH)
        explain(GAMEPLAY_HEALTH);
}

void Tutorial::onStaminaSpent(double left) {
    if (left <= LOW_STAMINA)
        explain(STAMINA);
}

void Tutorial::explain(Step step) {
    // Of two steps that fall due in one frame, the second waits for its next occasion.
    GameStateManager& states = GameStateManager::instance();
    // A report that is turned away is not queued. The step stays unexplained, so a later report
    // can still bring it up.
    if (!enabled_ || explained(step) || states.transitioning() ||
        states.currentStateId() != GAME_STATE_GAMEPLAY)
        return;
    easeClocksTo(0);
    if (step == GAMEPLAY_ATTACK)
        hints_->show(GameplayManager::instance().effectsLayer());
    // The step is not marked yet; that happens when the state has been left, so a lesson cut short
    // by closing the game is given again.
    states.pushState(LESSONS[step].stateId);
}

void Tutorial::onGameStateEnterStarted(const TransitionData& transition) {
    const std::size_t step = stepOf(transition.toId());
    // The events arrive for all states, so those that are not lessons are dropped here.
    if (!enabled_ || step == STEP_COUNT)
        return;
    const Lesson& lesson = LESSONS[step];
    auto* popUp = framework::windowOf<TutorialPopUp>(lesson.stateId);
    if (popUp && !lesson.picture.empty())
        popUp->setImage(std::make_shared<platform::Image>(framework::texture(ATLAS_1, lesson.picture)));
    GameplayManager::instance().clearPlayerAttacks();
}

void Tutorial::onGameStateExitFinished(const TransitionData& transition) {
    const std::size_t step = stepOf(transition.fromId());
    if (!enabled_ || step == STEP_COUNT)
        return;
    explained_.set(step);
    // Must follow the set() above: with three lessons explained, leaving the fourth completes the
    // set and switches the tutorial off.
    enabled_ = !explained_.all();
    hints_->hide();
    easeClocksTo(1);
    dispatch(framework::EVENT_SAVE_CHANGED);
}

void Tutorial::readSave(platform::Record save) {
    const platform::Record section = save["tutorial"];
    // A save without this section leaves the current settings and progress alone.
    if (!section.isObject())
        return;
    enabled_ = section["enabled"].boolean();
    for (std::size_t step = 0; step < STEP_COUNT; ++step)
        explained_[step] = section[LESSONS[step].saveKey].boolean();
}

void Tutorial::writeSave(platform::Json& save) const {
    // Assigning a new object drops what the section held before. The lesson keys are then added
    // from the same table that readSave() uses.
    platform::Json& section = save["tutorial"] = {{"enabled", enabled_}};
    for (std::size_t step = 0; step < STEP_COUNT; ++step)
        section[LESSONS[step].saveKey] = explained_.test(step);
}

void Tutorial::erase() {
    // Set directly rather than through setEnabled(), which would also dispatch a save request.
    enabled_ = true;
    reset();
}

} // namespace app
