/*
 * Records each hero's regeneration, attack rate and animation speed at the start, then rewrites
 * them each frame as the start value plus a share of the upgrades' peak. The same share drives one
 * entry of the run's time scale. Stopping applies a share of 0, which brings the recorded values
 * back, so the recording must come before any other step.
 */
#include "app/powerups/HasteBoost.h"

#include "app/Constants.h"
#include "app/character/Character.h"
#include "app/gameplay/Camera.h"
#include "app/gameplay/GameplayManager.h"
#include "platform/core/Numbers.h"

namespace app {
namespace {

constexpr double START_SHAKE = 0.5;
constexpr platform::Point FIELD_CENTER{0, -100};
constexpr platform::Size FIELD_SIZE{600, 500};
constexpr std::size_t FIELD_SPARKLES_OF_EACH = 6;

} // namespace

HasteBoost::HasteBoost()
    : sparkles_({"adrenaline_effect_0", "adrenaline_effect_1"}, FIELD_SPARKLES_OF_EACH, FIELD_CENTER,
                FIELD_SIZE) {}

void HasteBoost::startEffect() {
    for (const int lane : LANES_RIGHT_TO_LEFT) {
        const Character& hero = *run().playerCharacters()[lane];
        startPaces_[lane] = {hero.healthRegenRate(), hero.attackRate(), hero.attackAnimationSpeed()};
    }
    run().setStamina(1);
    run().camera().shake(START_SHAKE);
    sparkles_.startEffect(run().effectsLayer(), run().animationsJuggler());
}

void HasteBoost::stopEffect() {
    hasten(0);
    sparkles_.stopEffect();
}

void HasteBoost::applyEffect(double progress) {
    // Half a sine wave: 0 at the start, about 0.71 at a quarter of the time, 1 halfway and back to
    // 0 at the end.
    hasten(std::sin(platform::PI * progress));
}

void HasteBoost::hasten(double shareOfPeak) {
    const Upgrade& peak = strength();
    for (const int lane : LANES_RIGHT_TO_LEFT) {
        Character& hero = *run().playerCharacters()[lane];
        // Counting from the recorded pace, not the current one, keeps the frames from adding up.
        // It also overwrites whatever else changes these three values meanwhile.
        const Pace& start = startPaces_[lane];
        hero.setHealthRegenRate(start.healthRegenRate + peak.healthRegenerationRate * shareOfPeak);
        hero.setAttackRate(start.attackRate + peak.attackRate * shareOfPeak);
        hero.setAttackAnimationSpeed(start.attackAnimationSpeed + peak.attackAnimationSpeed * shareOfPeak);
    }
    // With a share of 0 the scale is 1, which is normal speed.
    run().timeScaled().setScale(BOOST_TIME_SCALE_ID, 1 + peak.elevatorSpeed * shareOfPeak);
}

} // namespace app
