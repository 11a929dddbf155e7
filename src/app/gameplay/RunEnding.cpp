/*
 * Takes a run from the fight to its end, by defeat or by victory. A fallen hero starts a
 * countdown, which either runs out and ends the level or is stopped by a rez kit; the kit leads
 * through the beam effect and a grace period back to the fight. A completed level leads through a
 * celebration to the same endLevel. Countdown, grace period and celebration share timer_, so one
 * of them at a time can be pending.
 */
#include "app/gameplay/RunEnding.h"

#include "app/gameplay/Consumables.h"
#include "app/gameplay/GameplayEvents.h"
#include "app/gameplay/Party.h"
#include "app/gameplay/Stamina.h"
#include "app/gameplay/Travel.h"
#include "app/hud/HUDManager.h"
#include "platform/display/TextureAtlas.h"

namespace app {
namespace {

constexpr double COUNTDOWN_SECONDS = 4;
constexpr double COUNTDOWN_WITH_KIT_SECONDS = 6;
constexpr double CELEBRATION_SECONDS = 4;
constexpr double REZ_EFFECT_SCALE = 1.3;
constexpr double REZ_SHAKE = 1;

} // namespace

RunEnding::RunEnding(RunContext run, platform::EventDispatcher& events, Party& party, Stamina& stamina,
                     Travel& travel, Consumables& consumables)
    : run_(run), events_(events), party_(party), stamina_(stamina), travel_(travel),
      consumables_(consumables),
      rezEffect_(run.atlas.getTexture("rezeffect_0"), run.atlas.getTexture("rezeffect_1")) {
    subscriptions_.add(rezEffect_, EVENT_MID_EFFECT,
                       [this](Character& hero) { onResuscitationMidEffect(hero); });
    subscriptions_.add(rezEffect_, EVENT_END_EFFECT, [this] { onResuscitationEndEffect(); });
    subscriptions_.add(HUDManager::instance(), EVENT_REZKIT_USE_DISMISSED,
                       [this] { onRezkitUseDismissed(); });
    subscriptions_.add(HUDManager::instance(), EVENT_REZKIT_USE_SELECTED, [this] { onRezkitUseSelected(); });
}

// The countdown is 6 seconds with a kit at hand and 4 without. Its ticks carry the timer itself,
// from which listeners can read the progress.
void RunEnding::onHeroFell() {
    enter(Phase::PARTY_DOWN);
    events_.dispatch(EVENT_PLAYER_DIED);
    run_.clocks.scheduler.add(
        timer_.reset(consumables_.hasRezKit() ? COUNTDOWN_WITH_KIT_SECONDS : COUNTDOWN_SECONDS)
            .onUpdate([this] { events_.dispatch(EVENT_END_TIMEOUT_TICKED, timer_); })
            .onComplete([this] { endLevel(LEVEL_END_REASON_DIED); }));
}

void RunEnding::onRezkitUseDismissed() {
    // Ignores a dismissal that comes when no countdown is running, so the level cannot be ended
    // twice this way.
    if (phase_ == Phase::PARTY_DOWN) {
        timer_.unschedule();
        endLevel(LEVEL_END_REASON_DIED);
    }
}

void RunEnding::onRezkitUseSelected() {
    // The phase is tested before spendRezKit, so a late or repeated choice costs no kit.
    const RezKit* kit = phase_ == Phase::PARTY_DOWN ? consumables_.spendRezKit() : nullptr;
    if (!kit) {
        return;
    }
    // Set directly rather than through enter, as the controls have been hidden since PARTY_DOWN.
    phase_ = Phase::REVIVING;
    HUDManager::instance().hideRezkitButtons();
    timer_.unschedule();
    // Copied now, because it is needed only when the effect has ended.
    gracePeriod_ = kit->gracePeriod;
    rezEffect_.startEffect(party_.revive(*kit), run_.field.effectsLayer(), REZ_EFFECT_SCALE,
                           REZ_EFFECT_SCALE);
    run_.clocks.scheduler.add(rezEffect_);
    run_.sounds.play(holyBeamSoundId_);
    stamina_.refill();
}

// The hero gets up as the orb lands, 0.5 seconds into the effect, although the health was restored
// at its start.
void RunEnding::onResuscitationMidEffect(Character& hero) {
    party_.standUp(hero);
    run_.field.shake(REZ_SHAKE);
    run_.sounds.play(resuscitationSoundId_);
}

void RunEnding::onResuscitationEndEffect() {
    rezEffect_.removeFromContainer(run_.field.effectsLayer());
    rezEffect_.unschedule();
    // The fight resumes only after the grace period: with one of 2 seconds, that is 0.9 + 2 = 2.9
    // seconds after the kit was chosen.
    run_.clocks.scheduler.delayCall(timer_, gracePeriod_, [this] { enter(Phase::FIGHTING); });
}

void RunEnding::onLevelComplete() {
    enter(Phase::CELEBRATING);
    party_.celebrate();
    run_.sounds.play(celebrationSoundId_);
    // The car departs over the same span as the timer below, so both finish together.
    travel_.depart(CELEBRATION_SECONDS);
    run_.clocks.scheduler.delayCall(timer_, CELEBRATION_SECONDS,
                                    [this] { endLevel(LEVEL_END_REASON_LEVEL_COMPLETE); });
}

void RunEnding::enter(Phase phase) {
    phase_ = phase;
    HUDManager::instance().showControls(phase == Phase::FIGHTING);
}

void RunEnding::endLevel(int reason) {
    // The phase is set before the event goes out, so that listeners, and Run::update after them,
    // already find the run over.
    phase_ = Phase::OVER;
    HUDManager::instance().hideRezkitButtons();
    events_.dispatch(EVENT_LEVEL_ENDED, reason);
}

} // namespace app
