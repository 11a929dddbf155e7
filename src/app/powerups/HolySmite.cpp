/*
 * Spends a number of charges on randomly picked enemies, reusing a single beam object. It replaces
 * the base class's timer with its own `advance`, so progress follows the charges spent and not the
 * duration. A beam starts in `advance`, its middle event deals the damage and frees the way for
 * the next one, and its end event takes it off the screen. The effect switches off as soon as the
 * last beam starts, so that beam strikes afterwards.
 */
#include "app/powerups/HolySmite.h"

#include "app/Constants.h"
#include "app/character/Character.h"
#include "app/gameplay/Camera.h"
#include "app/gameplay/GameplayManager.h"
#include "framework/core/AssetManager.h"
#include "framework/core/AudioManager.h"
#include "framework/core/Forgeline.h"
#include "platform/core/Reversed.h"

namespace app {
namespace {

constexpr double SMITE_INTERVAL = 0.75;
constexpr double BEAM_SCALE = 1.1;
constexpr double HIT_SHAKE = 1;

} // namespace

HolySmite::HolySmite()
    : beam_(framework::texture(ATLAS_1, "holy_smite_effect_0"),
            framework::texture(ATLAS_1, "holy_smite_effect_1")),
      hitSoundId_(framework::AudioManager::instance().getAudioItemId("smite_hit")) {
    candidates_.reserve(QUEUE_COUNT * Lanes::SLOTS_PER_LANE);
    subscriptions_.add(beam_, EVENT_MID_EFFECT, [this](Character& enemy) { strike(enemy); });
    subscriptions_.add(beam_, EVENT_END_EFFECT, [this] { removeBeam(); });
}

void HolySmite::reset() {
    removeBeam();
    // The removed beam will send no middle event, so the flag has to be cleared here or no beam
    // would start again.
    beamFalling_ = false;
    PowerUp::reset();
}

void HolySmite::startEffect() {
    chargesLeft_ = strength().charges;
    // Lets the first beam fall at once if there is a target.
    nextSmiteTime_ = 0;
}

void HolySmite::advance() {
    // There is one beam, and the last of the previous use may still be on its way down.
    const double now = run().time().time();
    if (chargesLeft_ <= 0 || now < nextSmiteTime_ || beamFalling_)
        return;

    // Without a target no charge is spent and no interval begins, so the next frame tries again.
    if (Character* target = pickTarget()) {
        beam_.startEffect(*target, run().effectsLayer(), BEAM_SCALE, BEAM_SCALE);
        run().animationsJuggler().add(beam_);
        beamFalling_ = true;
        nextSmiteTime_ = now + SMITE_INTERVAL;
        --chargesLeft_;
    }
    if (chargesLeft_ > 0)
        reportProgress(1 - static_cast<double>(chargesLeft_) / strength().charges);
    else
        setEnabled(false);
}

Character* HolySmite::pickTarget() {
    // The pointers are not owned and serve this one pick; the list is kept only to reuse its
    // memory.
    candidates_.clear();
    for (const auto& queue : platform::reversed(run().enemyQueues())) {
        std::copy_if(queue.rbegin(), queue.rend(), std::back_inserter(candidates_),
                     [](const Character* enemy) { return enemy->ready() && enemy->health() > 0; });
    }
    return candidates_.empty() ? nullptr : framework::Forgeline::instance().random().pick(candidates_);
}

void HolySmite::strike(Character& enemy) {
    beamFalling_ = false;
    // `strength()` keeps its value after switching off, which the last beam relies on.
    run().attackEnemy(enemy, strength().attack);
    run().camera().shake(HIT_SHAKE);
    run().playSound(hitSoundId_);
}

void HolySmite::removeBeam() {
    beam_.removeFromContainer(run().effectsLayer());
    beam_.unschedule();
}

} // namespace app
