/*
 * Owns the parts of a run and passes the calls of the rest of the game on to them. The steps of
 * `initializationSteps` must all have run before `load`; after that come `load`, `start`, an
 * `update` in each frame, and `unload`. What it decides itself is the order in which these parts
 * are built, cleared and shown, and whether a frame reaches the run at all, which depends on
 * `paused_` and `skipNextNUpdates_`.
 */
#include "app/gameplay/GameplayManager.h"

#include "app/character/CharacterFactory.h"
#include "app/display/Layout.h"
#include "app/gameplay/Run.h"
#include "app/hud/HUDManager.h"
#include "app/powerups/PowerUpManager.h"
#include "app/stats/GameStatsManager.h"
#include "framework/BuildConfig.h"
#include "framework/core/AssetManager.h"
#include "framework/core/Forgeline.h"
#include "framework/core/Trace.h"
#include "framework/pause/PauseManager.h"
#include "platform/runtime/Host.h"

#include <utility>

namespace app {

using framework::dataFile;
using framework::Forgeline;

namespace {

/// The first run stands still for this many frames, in which a device gets its textures ready.
constexpr int FIRST_RUN_SKIPPED_UPDATES = 30;

// The work runs to its end inside this call, so callers may rely on its results afterwards.
void traceDuration(std::string_view label, const GameplayManager::Callback& work) {
    const platform::Host& host = Forgeline::instance().host();
    const double start = host.timer();
    work();
    framework::trace(label, std::round(host.timer() - start));
}

} // namespace

// The pools get a callback that uses `run_`, which is null until `buildRun`; no actor may be made
// before that step.
GameplayManager::GameplayManager()
    : sounds_(*this), input_(Forgeline::instance().host()),
      pools_(LevelManager::instance().charactersData(), [this](Character& actor) { run_->listenTo(actor); }) {
}

// Defined here because destroying the `unique_ptr` members needs the complete types, which the
// header only declares.
GameplayManager::~GameplayManager() = default;

std::vector<GameplayManager::Callback> GameplayManager::initializationSteps() {
    using Step = void (GameplayManager::*)();
    // In this order, as a step may use what an earlier one has built. Each has a frame to itself, since the
    // background, the play field, the run and the levels are heavy.
    static constexpr Step STEPS[] = {
        &GameplayManager::resetClocks,
        &GameplayManager::readConsumables,
        &GameplayManager::buildBackground,
        &GameplayManager::buildPlayField,
        &GameplayManager::buildRun,
        &GameplayManager::readLevels,
        &GameplayManager::prepareCharacterFactory,
    };
    std::vector<Callback> steps;
    for (const Step step : STEPS) {
        // `step` is captured by value, so each callback keeps its own step after the loop. They
        // also hold `this`, and must not be called once the manager is gone.
        steps.emplace_back([this, step] { (this->*step)(); });
    }
    return steps;
}

void GameplayManager::resetClocks() {
    clocks_.reset();
}

void GameplayManager::readConsumables() {
    consumables_.init(dataFile("dat18"), dataFile("dat19"));
}

void GameplayManager::buildBackground() {
    traceDuration("Background init time:", [this] {
        background_ = std::make_shared<Background>();
        background_->init(dataFile("dat13"), framework::atlas(ATLAS_2),
                          Forgeline::instance().host().locale());
    });
}

void GameplayManager::buildPlayField() {
    // Takes the background as it is now, so the background must be built first.
    field_ =
        std::make_unique<PlayField>(background_, Forgeline::instance().random(), clocks_.scaledScheduler);
}

void GameplayManager::buildRun() {
    const RunContext context{Forgeline::instance().random(), framework::atlas(ATLAS_1), clocks_, sounds_,
                             *field_};
    // The run borrows the field, clocks, sounds, pools, consumables and input. `run_` is declared
    // after them all, so it is destroyed before anything it refers to.
    run_ = std::make_unique<Run>(context, *this, pools_, consumables_, input_);
}

void GameplayManager::readLevels() {
    traceDuration("Levels process time:", [] { LevelManager::instance().init(dataFile("dat14")); });
}

void GameplayManager::prepareCharacterFactory() {
    CharacterFactory::instance().init(LevelManager::instance().charactersData());
}

void GameplayManager::setupText() {
    run_->setupText();
}

void GameplayManager::load(platform::Container& container) {
    container.setTouchable(true);
    field_->mount(container);
    container.addChild(HUDManager::instance().view());
    // The reset releases the lanes, so the keys are listened to only afterwards; a press heard
    // earlier would be lost.
    reset();
    registerEventListeners();
    adjustContent();
}

void GameplayManager::reset() {
    clearWhatRuns();
    clearPlayerAttacks();
    field_->reset();
    clocks_.reset();
    GameStatsManager::instance().reset();
}

void GameplayManager::clearWhatRuns() {
    sounds_.stopAll();
    PowerUpManager::instance().reset();
    run_->clear();
    HUDManager::instance().reset();
}

void GameplayManager::adjustContent() {
    field_->adjustContent(stageSize(), fillFactor());
    HUDManager::instance().adjustContent();
}

void GameplayManager::start(int levelId, const PerLane<int>& heroIds) {
    // `exchange` stands on the left so that the first start uses up the flag in a browser too.
    // Elsewhere the first start skips 30 updates, half a second at 60 frames per second, and later
    // ones skip none.
    const bool skip = std::exchange(firstRun_, false) && !framework::build().isBrowser();
    skipNextNUpdates_ = skip ? FIRST_RUN_SKIPPED_UPDATES : 0;
    run_->start(*LevelManager::instance().level(levelId), heroIds);
    // Lifts the pause that `unload` requests from the same manager; without this, a run after the
    // first would stand still.
    framework::PauseManager::instance().resume(*this);
}

void GameplayManager::update(double deltaTime) {
    // Checked before the countdown, so a pause does not use up the skipped frames. The time of a
    // skipped frame is dropped and the run never catches up on it.
    if (paused_) {
        return;
    }
    if (skipNextNUpdates_ > 0) {
        --skipNextNUpdates_;
        return;
    }
    run_->update(deltaTime);
}

void GameplayManager::unload() {
    // Pausing comes first, so no update reaches the run while it is taken apart.
    framework::PauseManager::instance().pause(*this);
    clearWhatRuns();
    field_->unmount();
    // The view is only detached, since `load` adds the same one again.
    HUDManager::instance().view()->removeFromParent();
    unregisterEventListeners();
}

void GameplayManager::pause() {
    framework::trace("GameplayManager::pause");
    // The flag holds back `update`, and the clocks are paused beside it for whatever reads them
    // directly.
    paused_ = true;
    clocks_.pause();
}

void GameplayManager::resume() {
    framework::trace("GameplayManager::resume");
    paused_ = false;
    clocks_.resume();
}

const PerLane<Character*>& GameplayManager::playerCharacters() const {
    return run_->party().heroes();
}

PerLane<PositionSlot>& GameplayManager::playerPositionSlots() {
    return run_->party().slots();
}

const PerLane<std::vector<Character*>>& GameplayManager::enemyQueues() const {
    return run_->lanes().queues();
}

void GameplayManager::attackEnemy(Character& enemy, double damage) {
    run_->combat().attackEnemy(enemy, damage);
}

double GameplayManager::stamina() const {
    return run_->stamina().value();
}

void GameplayManager::setStamina(double stamina) {
    run_->stamina().setValue(stamina);
}

double GameplayManager::speedMultiplier() const {
    return run_->travel().speedMultiplier();
}

void GameplayManager::setSpeedMultiplier(double multiplier) {
    run_->travel().setSpeedMultiplier(multiplier);
}

void GameplayManager::onRezkitUseDismissed() {
    run_->ending().onRezkitUseDismissed();
}

void GameplayManager::onRezkitUseSelected() {
    run_->ending().onRezkitUseSelected();
}

Elevator& GameplayManager::elevator() {
    return field_->elevator();
}

platform::Container& GameplayManager::effectsLayer() {
    return field_->effectsLayer();
}

Camera& GameplayManager::camera() {
    return field_->camera();
}

void GameplayManager::shaftShake(double strength) {
    run_->tremors().shake(strength);
}

void GameplayManager::moveCameraTargetTo(platform::Point target, double seconds, platform::Transition ease,
                                         Callback onComplete) {
    // Each axis has its own move, with the same time and easing, so they run side by side. The
    // callback goes to x alone, or it would be called twice for one move.
    field_->moveCameraTargetXTo(target.x, seconds, ease, std::move(onComplete));
    field_->moveCameraTargetYTo(target.y, seconds, ease, {});
}

void GameplayManager::cleanSound(framework::AudioInstance* sound) {
    // `playSound` may give null, so a caller can hand back its result without a check.
    if (sound) {
        sounds_.stop(*sound);
    }
}

} // namespace app
