/*
 * Shows a burst, with its sound, where a character has been hit or has died. The constructor
 * builds four pools of sprouts, for hits and deaths in blood and metal, and adds the sprouts to
 * the elevator. A burst then takes the first idle sprout of the matching pool and puts it on the
 * run's scheduler, and the sprout becomes free again by hiding itself. Blood and metal have their
 * own sounds but share one sound ration for hits and another for deaths.
 */
#include "app/gameplay/BloodBursts.h"

#include "app/character/Character.h"
#include "app/gameplay/PositionSlot.h"
#include "platform/display/TextureAtlas.h"

namespace app {

using Names = std::vector<std::string_view>;

// What one pool is made from: how many sprouts, how each throws its drops, and the names of the
// textures and sounds, which `makePool` looks up once.
struct BloodBursts::Recipe {
    struct Size {
        int drops;
        double scale;
        platform::Point velocity;
    };

    int sprouts;
    Size size;
    Names drops;
    Names splashes;
    Names sounds;
};

namespace {

constexpr double MIN_SPLAT_HIT_SOUND_INTERVAL = 0.25;
constexpr double MIN_SPLAT_DEATH_SOUND_INTERVAL = 0.25;
constexpr double JITTER = 10;

} // namespace

BloodBursts::BloodBursts(RunContext run)
    : run_(run), hits_{.splats{MIN_SPLAT_HIT_SOUND_INTERVAL, MIN_SPLAT_HIT_SOUND_INTERVAL}},
      deaths_{.splats{MIN_SPLAT_DEATH_SOUND_INTERVAL, MIN_SPLAT_DEATH_SOUND_INTERVAL}} {
    constexpr Recipe::Size SMALL{3, 0.6, {90, -150}};
    constexpr Recipe::Size LARGE{5, 1, {90, -300}};
    const Names blood{"blood_splat_sprout_0", "blood_splat_sprout_1", "blood_splat_sprout_2"};
    const Names oil{"oil_splat_sprout_0"};
    const Names gears{"gear_drop_0"};
    // The repeated name is a weight. Drops take their textures in turn, so the five of a large
    // burst get `blood_drop_2` four times and `blood_drop_1` once.
    const Names gore{"blood_drop_2", "blood_drop_2", "blood_drop_1"};
    const Names clangs{"metal_hit_0", "metal_hit_1"};
    const Names splats{"blood_splat_0", "blood_splat_1", "blood_splat_2", "blood_splat_3"};
    const Names squelches{"blood_splat_4", "blood_splat_5", "blood_splat_6", "blood_splat_7"};

    hits_.blood = makePool({15, SMALL, {"blood_drop_0"}, blood, splats});
    hits_.metal = makePool({5, SMALL, gears, oil, clangs});
    deaths_.blood = makePool({10, LARGE, gore, blood, squelches});
    deaths_.metal = makePool({3, LARGE, gears, oil, clangs});
}

BloodBursts::Pool BloodBursts::makePool(const Recipe& recipe) {
    const auto textures = [this](const Names& names) {
        std::vector<platform::Texture> found;
        for (const std::string_view name : names) {
            found.push_back(run_.atlas.getTexture(name));
        }
        return found;
    };
    const BloodSprout::Style style{textures(recipe.drops), textures(recipe.splashes), recipe.size.drops,
                                   recipe.size.scale, recipe.size.velocity};
    Pool pool{{}, RunSounds::idsOf(recipe.sounds)};
    for (int i = 0; i < recipe.sprouts; ++i) {
        pool.sprouts.push_back(run_.field.elevator().add<BloodSprout>(style, run_.random));
    }
    return pool;
}

void BloodBursts::burst(const Character& character) {
    const CharacterDisplayData& look = character.displayData();
    // The health must already be reduced when this is called, or a fatal hit would show as a plain
    // one.
    const bool dead = character.health() <= 0;
    Kind& kind = dead ? deaths_ : hits_;
    const Pool& pool = look.hitType == HIT_TYPE_METAL ? kind.metal : kind.blood;
    for (const auto& sprout : pool.sprouts) {
        // A sprout that is visible is still playing and is passed over. If the loop finds none
        // idle, the sound is left out as well.
        if (!sprout->playing()) {
            sprout->startEffect(dead ? look.deathObjects : look.hitObjects, woundOf(character));
            run_.clocks.scheduler.add(*sprout);
            kind.splats.play(run_, pool.soundIds);
            return;
        }
    }
}

// One random value serves both axes, so the wound shifts along a diagonal: a jitter of 4 adds (4,
// 4). Without a hit position the offset starts from a zero point.
platform::Point BloodBursts::woundOf(const Character& character) {
    const double jitter = run_.random.between(-JITTER, JITTER);
    return character.positionSlot()->offsetBy(character.hitPosition().value_or(platform::Point{})) +
           platform::Point{jitter, jitter};
}

// Hiding also takes the sprouts off the scheduler, so the pools are idle at once for the next run.
void BloodBursts::clear() {
    for (Kind* kind : {&hits_, &deaths_}) {
        kind->splats.reset();
        for (const Pool* pool : {&kind->blood, &kind->metal}) {
            for (const auto& sprout : pool->sprouts) {
                sprout->hide();
            }
        }
    }
}

} // namespace app
