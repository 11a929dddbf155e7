/*
 * Joins the parts of a run and fixes the order in which they work. start places the heroes, spends
 * the start-aheads and sets the car moving; a timer then blows the front away, and a second one
 * shows the controls. From the blast on, update lets the LevelManager send enemies, and its events
 * come back to onWaveStarted and to the ending. startDelayOver_ goes back to false only in clear,
 * so a clear has to come between two runs.
 */
#include "app/gameplay/Run.h"

#include "app/gameplay/Consumables.h"
#include "app/hud/FeedbackSystem.h"
#include "app/hud/HUDManager.h"
#include "app/powerups/PowerUpManager.h"
#include "app/stats/GameStatsManager.h"
#include "framework/core/AudioManager.h"
#include "framework/core/TextManager.h"

namespace app {
namespace {

/// From the start, while the car picks up speed, until its front is blown away.
constexpr double START_DELAY = 1.5;
constexpr double BLAST_SHAKE = 1.5;
/// From the blast until the controls appear.
constexpr double HUD_DELAY = 2;
constexpr double FINAL_WAVE_MESSAGE_SECONDS = 4;

} // namespace

// Members are built in the order of their declaration, so combat_, which takes references to the
// others, has to stay declared after them. subscriptions_ is declared last and is therefore
// destroyed first, before the parts that its callbacks use.
Run::Run(RunContext context, platform::EventDispatcher& events, CharacterPools& pools,
         Consumables& consumables, const AttackInput& input)
    : context_(context), consumables_(consumables), input_(input), party_(context, pools),
      stamina_(consumables.staminaDoubler), travel_(context), tremors_(context),
      arrival_(context, lanes_, pools), bodies_(context, pools),
      ending_(context, events, party_, stamina_, travel_, consumables),
      combat_(context, {party_, lanes_, stamina_, arrival_, bodies_, ending_, consumables.coinDoubler}) {
    LevelManager& levels = LevelManager::instance();
    subscriptions_.add(levels, EVENT_WAVE_STARTED,
                       [this](const WaveStartedData& data) { onWaveStarted(data); });
    subscriptions_.add(levels, EVENT_LEVEL_COMPLETE, [this] { ending_.onLevelComplete(); });
    setupText();
}

void Run::listenTo(Character& actor) {
    // Heroes are left out because Party::place gives them their attack callback for each run, and
    // Party::dismiss takes it away again.
    if (actor.behaviorType() != BEHAVIOR_TYPE_PLAYER) {
        arrival_.listenTo(actor);
        combat_.listenTo(actor);
    }
}

// The texts are kept as members, so a change of language shows up only after another call.
void Run::setupText() {
    finalWaveText_ = framework::TextManager::instance().getText("gameplay.t0310");
    endlessText_ = framework::TextManager::instance().getText("gameplay.t0320");
}

void Run::clear() {
    // Comes first, so that no pending timer or tween acts on parts that are being cleared.
    context_.clocks.purge();
    party_.dismiss();
    arrival_.cleanJumpers();
    // The enemies are reached through the lanes' lists, so those may be emptied only after this
    // loop.
    for (const auto& queue : lanes_.queues()) {
        for (Character* enemy : queue) {
            bodies_.cleanEnemy(*enemy);
        }
    }
    lanes_.clear();
    bodies_.clear();
    combat_.reset();
    tremors_.reset();
    travel_.reset();
    ending_.reset();
    startDelayOver_ = false;
    LevelManager::instance().clear();
}

void Run::start(const Level& level, const PerLane<int>& heroIds) {
    GameStatsManager::instance().runStarted();
    party_.place(heroIds, CharacterCallback::of<&Combat::onPlayerAttackAnimation>(combat_));
    stamina_.start(level);
    beginJourney(level);
    HUDManager::instance().showEndlessIcon(level.endless());
    if (level.endless()) {
        FeedbackSystem::instance().addMessage(endlessText_, nullptr, FeedbackSystem::MESSAGE_PRIORITY_HIGH);
    }
    // Runs on the plain clock, so a boost of the car's travel does not shorten the opening.
    context_.clocks.scheduler.delayCall(openingTimer_, START_DELAY, [this] { onCompleteStartDelay(); });
    if (!level.music().empty()) {
        framework::AudioManager::instance().playMusic(context_.random.pick(level.music()));
    }
}

// Turns the spent start-aheads into a starting point: floors become pixels of shaft, and the wave
// is capped at the level's last. With 5 waves and a start at 7, the index is min(7, 4) = 4. The
// level needs at least one wave, or the index would be -1.
void Run::beginJourney(const Level& level) {
    const StartAhead ahead = consumables_.spendStartAheads();
    const double distance = ahead.floor * FLOOR_HEIGHT;
    const int waveIndex = std::min(ahead.wave, static_cast<int>(level.wavesData().size()) - 1);

    LevelManager& levels = LevelManager::instance();
    // Has to precede the choice of a scenario below. That one choice then goes to both the level
    // and the scene, so that they agree.
    levels.refreshOwnedScenarios();
    const int scenarioId = levels.getValidRandomScenarioId(level.wavesData()[waveIndex]);
    levels.setupStart(level.id(), waveIndex, scenarioId);

    context_.field.placeAtStart(scenarioId, level.direction(), distance);
    GameStatsManager::instance().setRunDistance(distance);
    travel_.setDirection(level.direction());
    // Full speed is reached just as the start delay runs out and the front is blown away.
    travel_.rampSpeedTo(1, START_DELAY);
}

void Run::onCompleteStartDelay() {
    startDelayOver_ = true;
    context_.field.shake(BLAST_SHAKE);
    context_.field.elevator().breakFront();
    context_.sounds.play(blastSoundId_);
    tremors_.begin();
    // The timer that has just fired is used again. The controls appear 1.5 + 2 = 3.5 seconds after
    // the start, and the ending is asked at that moment because the run may have ended in between.
    context_.clocks.scheduler.delayCall(openingTimer_, HUD_DELAY, [this] {
        HUDManager::instance().showPlayerLifeBars(true);
        HUDManager::instance().showControls(!ending_.ended());
    });
}

// A wave sets the car's speed and the scenario of the walls together.
void Run::onWaveStarted(const WaveStartedData& data) {
    travel_.rampSpeedTo(data.wave.waveData().speedMultiplier, data.wave.waveData().speedChangeTime);
    context_.field.background().setNewScenario(data.scenarioId);
    if (LevelManager::instance().inFinalWave()) {
        FeedbackSystem::instance().addMessage(
            finalWaveText_, nullptr, FeedbackSystem::MESSAGE_PRIORITY_MEDIUM, FINAL_WAVE_MESSAGE_SECONDS);
    }
}

void Run::update(double deltaTime) {
    RunClocks& clocks = context_.clocks;
    Elevator& elevator = context_.field.elevator();

    // Blows land, deaths finish and timers run out in here, before anything new is decided.
    clocks.advance(deltaTime);
    if (ending_.over()) {
        // The game root may have chosen the next level by now, which must not be credited with this frame.
        return;
    }
    // The plain clock's own step rather than deltaTime, so that what follows keeps pace with the
    // scheduler, which has advanced by the same amount.
    const double seconds = clocks.deltaTime();

    // A level completed in this call ends the fight at once through EVENT_LEVEL_COMPLETE. That is
    // why the steps below ask ended() again instead of sharing one answer.
    if (startDelayOver_ && !ending_.ended()) {
        LevelManager::instance().update(clocks.now(), arrival_);
    }
    travel_.processMotion(!ending_.ended());
    arrival_.updateJumpers();
    combat_.updateTokens();
    if (!ending_.ended()) {
        combat_.regenerateEnemies(seconds);
        party_.regenerate(seconds);
        stamina_.regenerate(seconds);
        // True until the opening blast, and after it whenever the car is not ready.
        const bool attacksAreFree = !startDelayOver_ || !elevator.isReady();
        combat_.processInteractions(input_, attacksAreFree);
    }
    elevator.update(clocks.time);
    if (!ending_.ended()) {
        tremors_.update();
    }
    PowerUpManager::instance().update();
    GameStatsManager::instance().addTime(seconds);
    // Comes after travel, combat and tremors, so the camera works with what this frame has done to
    // them.
    context_.field.camera().update(seconds);
    GameStatsManager::instance().update();
}

} // namespace app
