/*
 * Raises every hero's attack modifier by a fixed amount while it is on, and puts back the recorded
 * one at the end. Starting records the modifiers and sends two mirrored sparkle columns into the
 * run's effects layer. Each frame then only sets the heroes' scale from the progress, and stopping
 * needs the values recorded at the start.
 */
#include "app/powerups/AttackBoost.h"

#include "app/character/Character.h"
#include "app/gameplay/GameplayManager.h"
#include "platform/core/Numbers.h"

namespace app {
namespace {

constexpr double SWELL = 0.15;
/// The share of the running time that swelling takes, and shrinking again.
constexpr double SWELL_SHARE = 0.3;

constexpr platform::Point COLUMN_CENTER{300, -100};
constexpr platform::Size COLUMN_SIZE{50, 400};
constexpr std::size_t COLUMN_SPARKLES_OF_EACH = 2;

// `side` is 1 or -1 and mirrors only x, so the centers lie at 300 and -300. Three textures, two of
// each, make six sparkles a column.
GlitterEffect makeColumn(int side) {
    return {{"steroids_effect_0", "steroids_effect_1", "steroids_effect_2"},
            COLUMN_SPARKLES_OF_EACH,
            {side * COLUMN_CENTER.x, COLUMN_CENTER.y},
            COLUMN_SIZE};
}

} // namespace

AttackBoost::AttackBoost() : columns_{makeColumn(1), makeColumn(-1)} {}

void AttackBoost::startEffect() {
    for (const int lane : LANES_RIGHT_TO_LEFT) {
        Character& hero = *run().playerCharacters()[lane];
        startModifiers_[lane] = hero.attackModifier();
        hero.setAttackModifier(hero.attackModifier() + strength().attack);
    }
    for (GlitterEffect& column : columns_)
        column.startEffect(run().effectsLayer(), run().animationsJuggler());
}

void AttackBoost::stopEffect() {
    for (const int lane : LANES_RIGHT_TO_LEFT)
        run().playerCharacters()[lane]->setAttackModifier(startModifiers_[lane]);
    scaleHeroes(1);
    for (GlitterEffect& column : columns_)
        column.stopEffect();
}

void AttackBoost::applyEffect(double progress) {
    // The nearer end of the effect sets the size, capped at the share. At progress 0.15 this gives
    // 0.5 and a scale of about 1.106; from 0.3 to 0.7 it gives 1 and the full 1.15.
    const double swollen = std::min({progress, 1 - progress, SWELL_SHARE}) / SWELL_SHARE;
    scaleHeroes(1 + SWELL * std::sin(swollen * platform::PI / 2));
}

double AttackBoost::attackPercent(const Upgrade& upgrade) const {
    return upgrade.attack * PERCENT;
}

void AttackBoost::scaleHeroes(double scale) {
    // The orientation goes into x alone, so that a mirrored hero stays mirrored while swelling.
    for (Character* hero : run().playerCharacters())
        hero->sprite()->setScale(hero->positionSlot()->orientation * scale, scale);
}

} // namespace app
