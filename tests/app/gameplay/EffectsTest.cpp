/*
 * Checks the visual effects of a fight: bursts of drops and splashes, the beam with its orb, and
 * the shake of the view. Bursts are found among the children of the elevator and told apart by
 * their drops, then compared with the SprayKind tables. To follow one random throw through time, a
 * burst is started again and again from the same state of the dice and looked at after different
 * intervals. Other tests strike enemies in a live run and compare the bursts and sounds before and
 * after the blow.
 */
#include "app/character/CharacterFactory.h"
#include "app/gameplay/BloodSprout.h"
#include "app/gameplay/Camera.h"
#include "app/gameplay/Elevator.h"
#include "app/gameplay/HolyBeamEffect.h"
#include "app/gameplay/PositionSlot.h"
#include "framework/core/AssetManager.h"
#include "framework/core/Forgeline.h"
#include "platform/core/Numbers.h"
#include "platform/data/Format.h"
#include "platform/display/Stage.h"
#include "platform/display/TextureAtlas.h"
#include "support/FightTest.h"

#include <set>

namespace app {
namespace {

using platform::Image;
using platform::Point;
using platform::Texture;

using TextureNames = std::vector<std::string>;

/// One kind of burst, as the player sees it.
struct SprayKind {
    const char* name;
    // How many bursts of this kind stand ready, which is also the most that can play at one time.
    std::size_t sprouts;
    TextureNames drops; ///< Of drop 0, 1, ...
    TextureNames splashes;
    // Size of a drop at full strength, and the size towards which a splash grows in its 0.4 s.
    double scale;
    Point velocity; ///< Of the fastest drop, thrown to the right.
};

// No two of the four kinds may have the same list of drops, because isOfKind tells them apart by
// it. The two metal kinds use the same texture and differ only in having three or five drops.
const SprayKind BLOOD_HIT{
    "a hit on flesh",
    15,
    {"blood_drop_0", "blood_drop_0", "blood_drop_0"},
    {"blood_splat_sprout_0", "blood_splat_sprout_1", "blood_splat_sprout_2"},
    0.6,
    {90, -150},
};
const SprayKind METAL_HIT{
    "a hit on metal",       5,   {"gear_drop_0", "gear_drop_0", "gear_drop_0"},
    {"oil_splat_sprout_0"}, 0.6, {90, -150},
};
const SprayKind BLOOD_DEATH{
    "a death of flesh",
    10,
    {"blood_drop_2", "blood_drop_2", "blood_drop_1", "blood_drop_2", "blood_drop_2"},
    {"blood_splat_sprout_0", "blood_splat_sprout_1", "blood_splat_sprout_2"},
    1,
    {90, -300},
};
const SprayKind METAL_DEATH{
    "a death of metal",     3, {"gear_drop_0", "gear_drop_0", "gear_drop_0", "gear_drop_0", "gear_drop_0"},
    {"oil_splat_sprout_0"}, 1, {90, -300},
};

// Seconds between the starts of two neighbouring drops of a burst.
constexpr double STAGGER = 0.05;
/// Far enough from any moment at which something appears or goes, and far below any of their gaps.
constexpr double MOMENT = 0.01;

const Texture& textureNamed(const std::string& name) {
    return framework::atlas(ATLAS_1).getTexture(name);
}

// Relies on the order of the children: the splash comes first and the drops follow. The cast is
// unchecked, so a change of that order or of the child types must be matched here and in dropOf.
const Image& splashOf(const BloodSprout& sprout) {
    return static_cast<const Image&>(*sprout.children()[0]);
}

// Drop 0 is child 1, as the splash takes child 0.
const Image& dropOf(const BloodSprout& sprout, std::size_t drop) {
    return static_cast<const Image&>(*sprout.children()[drop + 1]);
}

std::size_t dropsOf(const BloodSprout& sprout) {
    return sprout.numChildren() - 1;
}

// Compares the number of drops first, which also keeps dropOf within the children. The splash is
// left out because its texture changes from throw to throw.
bool isOfKind(const BloodSprout& sprout, const SprayKind& kind) {
    if (dropsOf(sprout) != kind.drops.size()) {
        return false;
    }
    for (std::size_t i = 0; i < kind.drops.size(); ++i) {
        if (dropOf(sprout, i).texture() != textureNamed(kind.drops[i])) {
            return false;
        }
    }
    return true;
}

// Idle bursts stay attached to the elevator as well, so this finds the whole stock and not just
// what is visible. Children of other types fail the cast and are passed over.
std::vector<BloodSprout*> spraysOnTheCar() {
    std::vector<BloodSprout*> found;
    for (const auto& child : GameplayManager::instance().elevator().children()) {
        if (auto* sprout = dynamic_cast<BloodSprout*>(child.get())) {
            found.push_back(sprout);
        }
    }
    return found;
}

std::vector<BloodSprout*> poolOf(const SprayKind& kind) {
    std::vector<BloodSprout*> found;
    for (BloodSprout* sprout : spraysOnTheCar()) {
        if (isOfKind(*sprout, kind)) {
            found.push_back(sprout);
        }
    }
    return found;
}

// Returns the bursts of this kind that are running now. Calling it before and after a blow shows
// which ones the blow started.
std::vector<BloodSprout*> playing(const SprayKind& kind) {
    std::vector<BloodSprout*> found;
    for (BloodSprout* sprout : spraysOnTheCar()) {
        if (sprout->playing() && isOfKind(*sprout, kind)) {
            found.push_back(sprout);
        }
    }
    return found;
}

class Effects : public FightTest {
protected:
    // Looks the enemy up a second time after the wait. No frame runs in between, so the lookup
    // that ended the wait succeeds again.
    Character& waitForAnEnemyThatBleeds() {
        const auto bleeding = [] {
            const auto landed = landedEnemies();
            const auto found = std::find_if(landed.begin(), landed.end(), [](const Character* enemy) {
                return enemy->displayData().hitType == HIT_TYPE_BLOOD;
            });
            return found != landed.end() ? *found : nullptr;
        };
        player->waitUntil(
            "an enemy that bleeds to land", [&] { return bleeding() != nullptr; }, 60);
        return *bleeding();
    }

    /// Starts the sprout with the dice as they are now, lets `seconds` pass in one step and calls `look`. The
    /// dice are put back afterwards, so that every look sees the same throw.
    static void replay(BloodSprout& sprout, int count, Point origin, double seconds,
                       const std::function<void()>& look) {
        platform::Random& dice = framework::Forgeline::instance().random();
        // This must be a copy: it holds the state of the dice, and assigning it back rewinds them
        // for the next replay.
        const platform::Random before = dice;
        sprout.startEffect(count, origin);
        sprout.advanceTime(seconds);
        look();
        // Ends the burst whatever its age, so that the next replay starts from an idle one.
        sprout.hide();
        dice = before;
    }

    /// Follows every drop of one throw and checks its flight against the kind's rules.
    static void expectTheThrowOf(BloodSprout& sprout, const SprayKind& kind, int count) {
        const Point origin{-120, 35};
        // Negative counts are raised to 0 before the conversion to an unsigned type, where they
        // would turn huge. Asking for 9 of 5 drops gives 5.
        const std::size_t thrown = std::min<std::size_t>(std::max(count, 0), kind.drops.size());
        // The value -1 marks a drop whose strength was not measured. A failed ASSERT inside a look
        // leaves only that lambda, so the splash check further down tests for this mark.
        std::vector<double> strengths(kind.drops.size(), -1);
        for (std::size_t i = 0; i < kind.drops.size(); ++i) {
            SCOPED_TRACE(platform::format("%s, %s drops asked, drop %s", kind.name, count, i));
            const Image& drop = dropOf(sprout, i);
            if (i >= thrown) {
                // A drop beyond the requested count must stay hidden throughout, so it is sampled
                // at several ages.
                for (const double seconds : {0.0, 0.3, 0.6, 1.0, 1.5}) {
                    replay(sprout, count, origin, seconds, [&] { EXPECT_FALSE(drop.visible()); });
                }
                continue;
            }
            // The last drop flies first, the others follow it a twentieth of a second apart.
            const double delay = STAGGER * static_cast<double>(thrown - 1 - i);
            // The drop that flies at once has no earlier moment at which it could be hidden.
            if (delay > 0) {
                replay(sprout, count, origin, delay - MOMENT, [&] { EXPECT_FALSE(drop.visible()); });
            }
            Point velocity;
            double orientation = 0;
            replay(sprout, count, origin, delay + 0.1, [&] {
                ASSERT_TRUE(drop.visible());
                // Recovers the starting velocity from the place after 0.1 s. Gravity has added 400
                // * 0.1 * 0.1 = 4 px to y by then, which is taken off before dividing.
                velocity = {(drop.x() - origin.x) / 0.1, (drop.y() - origin.y - 400 * 0.1 * 0.1) / 0.1};
                // A mirrored drop has a negative horizontal scale and flies to the left.
                orientation = drop.scaleX() < 0 ? -1 : 1;
                // Strength is the share of the kind's top speed: a drop of a death that rises at
                // -150 has -150 / -300 = 0.5. Sideways speed, size, flight time and the choice of
                // splash all follow from this one number.
                const double strength = velocity.y / kind.velocity.y;
                strengths[i] = strength;
                EXPECT_GE(strength, 0);
                EXPECT_LT(strength, 1);
                EXPECT_NEAR(velocity.x, orientation * strength * kind.velocity.x, 1e-9)
                    << "a drop flies sideways as fast, in proportion, as it flies up, the way it faces";
                // At strength 0.5 and scale 1 a drop is drawn at 0.75; the weakest is half the
                // full size.
                EXPECT_NEAR(drop.scaleY(), kind.scale * (0.5 + 0.5 * strength), 1e-9)
                    << "a faster drop is bigger";
                EXPECT_EQ(std::abs(drop.scaleX()), drop.scaleY());
            });
            const double strength = strengths[i];
            // A drop of strength 0.5 flies for 0.75 + 0.3 = 1.05 s.
            const double flight = 0.75 + 0.6 * strength;
            replay(sprout, count, origin, delay + 0.3, [&] {
                EXPECT_NEAR(drop.x(), origin.x + velocity.x * 0.3, 1e-9);
                EXPECT_NEAR(drop.y(), origin.y + velocity.y * 0.3 + 400 * 0.3 * 0.3, 1e-9)
                    << "drops fall at 800 px/s2";
                EXPECT_NEAR(drop.rotation(), orientation * platform::PI / 2 * 0.3 / flight, 1e-9)
                    << "a drop turns a quarter turn over its flight";
            });
            // One look just before the end of the flight and one just after it pin the end to
            // within MOMENT on either side.
            replay(sprout, count, origin, delay + flight - MOMENT, [&] { EXPECT_TRUE(drop.visible()); });
            replay(sprout, count, origin, delay + flight + MOMENT, [&] {
                EXPECT_FALSE(drop.visible())
                    << "a drop flies for 0.75 s and up to 0.6 s more the faster it is";
            });
        }

        SCOPED_TRACE(platform::format("%s, %s drops asked, the splash", kind.name, count));
        const Image& splash = splashOf(sprout);
        replay(sprout, count, origin, 0, [&] {
            EXPECT_TRUE(splash.visible());
            EXPECT_EQ(splash.position(), origin);
            EXPECT_NEAR(splash.scaleX(), 0.3 * kind.scale, 1e-9);
            EXPECT_GE(splash.rotation(), 0);
            EXPECT_LT(splash.rotation(), 2 * platform::PI);
            if (thrown > 0 && strengths[0] >= 0) {
                // With three splashes, strength 0.5 gives 1.5, cut down to index 1. Strength stays
                // below 1, so the index stays inside the list.
                const auto chosen = static_cast<std::size_t>(strengths[0] * kind.splashes.size());
                EXPECT_EQ(splash.texture(), textureNamed(kind.splashes[chosen]))
                    << "the first drop's strength chooses the splash";
            }
        });
        // Halfway through its 0.4 s the splash has gone from 0.3 to 0.65 of the kind's scale.
        replay(sprout, count, origin, 0.2,
               [&] { EXPECT_NEAR(splash.scaleY(), 0.65 * kind.scale, 1e-9) << "a splash grows steadily"; });
        replay(sprout, count, origin, 0.4 - MOMENT, [&] { EXPECT_TRUE(splash.visible()); });
        replay(sprout, count, origin, 0.4 + MOMENT, [&] { EXPECT_FALSE(splash.visible()); });

        // Five drops give 0.25 + 2 = 2.25 s. The longest flight ends before 0.2 + 1.35 = 1.55 s,
        // so the burst still counts as playing for a while after its last drop has gone.
        const double life = STAGGER * static_cast<double>(thrown) + 2;
        replay(sprout, count, origin, life - MOMENT, [&] { EXPECT_TRUE(sprout.playing()); });
        replay(sprout, count, origin, life + MOMENT,
               [&] { EXPECT_FALSE(sprout.playing()) << "a burst is over 2 s after its last drop set off"; });
    }
};

TEST_F(Effects, EveryKindOfBurstHasItsOwnPoolDropsAndSplashes) {
    boot();
    for (const SprayKind* kind : {&BLOOD_HIT, &METAL_HIT, &BLOOD_DEATH, &METAL_DEATH}) {
        const std::vector<BloodSprout*> pool = poolOf(*kind);
        ASSERT_EQ(pool.size(), kind->sprouts) << "bursts ready for " << kind->name;
        // Asks for more than any kind has, so that the flight of each drop in the table is
        // checked.
        expectTheThrowOf(*pool.front(), *kind, 99);

        std::vector<Texture> splashes;
        // Here the dice are not put back, so each burst is a new throw. If three splashes are
        // equally likely, 40 throws miss one of them less than once in a million runs.
        for (int burst = 0; burst < 40; ++burst) {
            pool.front()->startEffect(1, {});
            // The splash is chosen as the burst starts, so its texture can be read without letting
            // time pass.
            if (std::find(splashes.begin(), splashes.end(), splashOf(*pool.front()).texture()) ==
                splashes.end()) {
                splashes.push_back(splashOf(*pool.front()).texture());
            }
            pool.front()->hide();
        }
        std::vector<Texture> expected;
        for (const std::string& name : kind->splashes) {
            expected.push_back(textureNamed(name));
        }
        EXPECT_THAT(splashes, testing::UnorderedElementsAreArray(expected))
            << "the splashes of " << kind->name;
    }
}

TEST_F(Effects, ABurstThrowsTheDropsItIsAskedForUpToAllItHas) {
    boot();
    BloodSprout& sprout = *poolOf(BLOOD_DEATH).front();
    // Covers no drops, some, exactly the five there are, and more than that.
    for (const int count : {0, 2, 5, 9}) {
        expectTheThrowOf(sprout, BLOOD_DEATH, count);
    }
}

TEST_F(Effects, AHitSpraysFromTheWoundAndAKillSpraysMoreOfWhatTheCharacterBleeds) {
    // Level 0 supplies enemies that bleed and level 4 enemies of metal, each with the two kinds of
    // burst expected from them.
    const struct {
        int level;
        HitType bleeds;
        const SprayKind& hit;
        const SprayKind& death;
    } fights[] = {{0, HIT_TYPE_BLOOD, BLOOD_HIT, BLOOD_DEATH}, {4, HIT_TYPE_METAL, METAL_HIT, METAL_DEATH}};
    boot();
    for (const auto& [level, bleeds, hit, death] : fights) {
        // Goes back to the main menu first, so that the second fight starts a run of its own on
        // another level.
        Game::states().setState(GAME_STATE_MAIN_MENU);
        player->waitForState(GAME_STATE_MAIN_MENU);
        startRun(level, WATCHING);
        // One that faces left and holds its wound away from its feet shows whether the wound is mirrored.
        Character* enemy = nullptr;
        player->waitUntil(
            "an enemy that faces left to land",
            [&] {
                for (Character* landed : landedEnemies()) {
                    // A wound with x = 0 would lie in the same place mirrored or not, so such an
                    // enemy proves nothing here.
                    if (landed->positionSlot()->orientation < 0 && landed->hitPosition() &&
                        landed->hitPosition()->x != 0 && landed->displayData().hitType == bleeds) {
                        enemy = landed;
                    }
                }
                return enemy != nullptr;
            },
            60);
        // The light hit has to come first, because the second blow kills the same enemy.
        for (const SprayKind* kind : {&hit, &death}) {
            SCOPED_TRACE(kind->name);
            const bool kill = kind == &death;
            // Bursts from the heroes' own blows may be playing already. They are noted here so
            // that the one started by this blow can be singled out.
            const std::vector<BloodSprout*> before = playing(*kind);
            // Worked out before the blow, while the enemy still holds its slot; a kill gives the
            // slot up.
            const Point wound = enemy->positionSlot()->offsetBy(*enemy->hitPosition());
            gameplay().attackEnemy(*enemy, kill ? enemy->health() : 0.01);
            std::vector<BloodSprout*> started;
            for (BloodSprout* sprout : playing(*kind)) {
                if (std::find(before.begin(), before.end(), sprout) == before.end()) {
                    started.push_back(sprout);
                }
            }
            ASSERT_EQ(started.size(), 1u) << "one burst a blow, of what the character bleeds";
            const BloodSprout& sprout = *started.front();
            // The burst is shifted by the same amount in x and y, up to 10 px: a wound at (50,
            // -20) with a shift of 4 puts the splash at (54, -16).
            const Point jitter = splashOf(sprout).position() - wound;
            EXPECT_NEAR(jitter.x, jitter.y, 1e-9) << "a burst lands on a diagonal through the wound";
            EXPECT_LE(std::abs(jitter.x), 10);

            std::set<std::size_t> thrown;
            // Notes on each frame which drops are visible. The set keeps an index once, however
            // many frames the drop is seen for.
            const auto frames = player->host().stage().on(platform::EVENT_ENTER_FRAME, [&] {
                for (std::size_t i = 0; i < dropsOf(sprout); ++i) {
                    if (dropOf(sprout, i).visible()) {
                        thrown.insert(i);
                    }
                }
            });
            // Half a second is long enough for the count, as even the fifth drop sets off at 0.2
            // s.
            player->run(0.5);
            const int objects = kill ? enemy->displayData().deathObjects : enemy->displayData().hitObjects;
            // A character may ask for more drops than the burst has, so the expected number is
            // capped.
            EXPECT_EQ(thrown.size(), std::min<std::size_t>(objects, kind->drops.size()))
                << "a character throws its own number of drops";
        }
    }
}

TEST_F(Effects, BlowsThatComeAllAtOnceUseEveryBurstOnceAndSplatOnce) {
    enterFight();
    Character& enemy = waitForAnEnemyThatBleeds();
    platform::RecordingMixer& mixer = player->host().mixer();
    mixer.forget();
    // Twenty blows are more than the fifteen bursts in stock, and no frame runs between them, so
    // none is freed in time. Together they take 0.02 health, which keeps the enemy alive.
    for (int blow = 0; blow < 20; ++blow) {
        gameplay().attackEnemy(enemy, 0.001);
    }
    EXPECT_EQ(playing(BLOOD_HIT).size(), BLOOD_HIT.sprouts) << "a burst that finds none free is skipped";
    EXPECT_LE(mixer.plays().size(), 2u) << "at most one splat and one grunt for blows at one moment";
    // A burst lasts for at least 2 s, so after 0.3 s the whole stock is still in use and the next
    // blow finds none free.
    player->run(0.3);
    mixer.forget();
    gameplay().attackEnemy(enemy, 0.001);
    EXPECT_EQ(mixer.plays().size(), 0u) << "a burst that is skipped does not splat either";
}

TEST_F(Effects, TheHolyBeamDropsItsOrbAtHalfASecondAndBurstsItAtNineTenths) {
    boot();
    CharacterFactory& factory = CharacterFactory::instance();
    constexpr int SOMEONE = 40;
    factory.loadCharacter(SOMEONE);
    // The two slots differ in lane, side and height, so a beam that stayed on the wrong character
    // would show in its position.
    PositionSlot first{.queueId = 0, .position = {-200, 10}, .orientation = -1, .zindex = 11};
    PositionSlot second{.queueId = 2, .position = {210, 5}, .orientation = 1, .zindex = 11};
    const std::unique_ptr<Character> revived = factory.createObject(SOMEONE);
    const std::unique_ptr<Character> other = factory.createObject(SOMEONE);
    revived->setPositionSlot(&first);
    other->setPositionSlot(&second);
    const auto layer = std::make_shared<platform::Container>();
    HolyBeamEffect beam(textureNamed("rezeffect_0"), textureNamed("rezeffect_1"));
    constexpr double S = 1.3;

    // Marks a value that is not checked at that moment. NaN does not equal itself, so the checks
    // below must ask isnan.
    const double NONE = std::nan("");
    const struct {
        double seconds;
        double beamScale, beamAlpha;
        double glowScale, glowAlpha, glowRise;
    } moments[] = {
        {0, 0, 0.999, 0, 0.001, 600},        {0.35, NONE, 0.999, 0.75 * S, 0.5, 335},
        {0.5, S, 0.999, 1.5 * S, 0.999, 70}, {0.6, S, 0.999, NONE, NONE, 70},
        {0.9, S, NONE, 3 * S, 0.001, 70},    {1.0, S, 0.001, 3 * S, 0.001, 70},
    };
    for (const auto& moment : moments) {
        SCOPED_TRACE(platform::format("%s s into the beam", moment.seconds));
        // The beam is started anew for each row, without being removed first. The count of two
        // children shows that a restart does not add its images a second time.
        beam.startEffect(*revived, *layer, S, S);
        beam.advanceTime(moment.seconds);
        ASSERT_EQ(layer->numChildren(), 2u);
        const auto& shaft = static_cast<const Image&>(*layer->children()[0]);
        const auto& glow = static_cast<const Image&>(*layer->children()[1]);
        EXPECT_EQ(shaft.texture(), textureNamed("rezeffect_0")) << "the beam is drawn behind its orb";
        EXPECT_EQ(shaft.position(), first.position) << "the beam stands on the character's slot";
        EXPECT_EQ(glow.x(), first.position.x);
        EXPECT_NEAR(glow.y(), first.position.y - moment.glowRise, 1e-6) << "the orb drops onto the character";
        if (!std::isnan(moment.beamScale)) {
            EXPECT_NEAR(shaft.scaleX(), moment.beamScale, 1e-6);
        }
        if (!std::isnan(moment.beamAlpha)) {
            EXPECT_NEAR(shaft.alpha(), moment.beamAlpha, 1e-6);
        }
        // The table leaves out the orb's scale and alpha together, so one test covers both.
        if (!std::isnan(moment.glowScale)) {
            EXPECT_NEAR(glow.scaleY(), moment.glowScale, 1e-6);
            EXPECT_NEAR(glow.alpha(), moment.glowAlpha, 1e-6);
        }
        EXPECT_EQ(shaft.blendMode(), platform::BlendMode::ADD);
        EXPECT_EQ(glow.blendMode(), platform::BlendMode::ADD);
        EXPECT_EQ(shaft.pivot(), (Point{shaft.texture().width() / 2, shaft.texture().height() * 0.99}))
            << "the beam stands on its foot";
    }
    beam.removeFromContainer(*layer);
    EXPECT_EQ(layer->numChildren(), 0u);

    std::vector<std::pair<std::string, const Character*>> events;
    double clock = 0;
    const auto mid = beam.on(EVENT_MID_EFFECT, [&](Character& on) {
        events.emplace_back(platform::format("mid at %s", clock), &on);
    });
    const auto end = beam.on(EVENT_END_EFFECT, [&](Character& on) {
        events.emplace_back(platform::format("end at %s", clock), &on);
    });
    beam.startEffect(*revived, *layer);
    const auto play = [&](double seconds) {
        for (int step = 0; step < platform::toInt(seconds / 0.05); ++step) {
            // The clock moves before the beam does, so an event is stamped with the end of its
            // step. Rounding to hundredths removes the error of repeated additions, which would
            // otherwise show in the event text.
            clock = std::round((clock + 0.05) * 100) / 100;
            beam.advanceTime(0.05);
        }
    };
    // Stops short of the first event at 0.5 s, so the interrupted beam has reported nothing yet. A
    // beam that simply carried on would report 0.2 s after the restart.
    play(0.3);
    beam.startEffect(*other, *layer);
    clock = 0;
    // Plays well past the end at 0.9 s, so that a repeated or late event would appear in the list.
    play(1.5);
    using Seen = std::pair<std::string, const Character*>;
    EXPECT_THAT(events,
                testing::ElementsAre(Seen{"mid at 0.5", other.get()}, Seen{"end at 0.9", other.get()}))
        << "a beam started again plays from its start, on the new character";
    EXPECT_EQ(layer->children()[0]->position(), second.position);
}

TEST_F(Effects, ARunLeftDuringBurstsLeavesNeitherBloodNorSilenceToTheNext) {
    enterFight();
    waitForAnEnemyThatBleeds();
    // Long enough that the next run's first blow comes earlier on its own clock.
    player->run(10);
    // Searches again, as the enemy found before the ten seconds may be dead by now.
    Character& bleeding = waitForAnEnemyThatBleeds();
    for (int blow = 0; blow < 5; ++blow) {
        gameplay().attackEnemy(bleeding, 0.001);
        // Gives each blow a frame of its own, so the bursts are of different ages when the run is
        // left.
        player->step();
    }
    ASSERT_FALSE(playing(BLOOD_HIT).empty());

    Game::states().setState(GAME_STATE_MAIN_MENU);
    player->waitForState(GAME_STATE_MAIN_MENU);
    startRun(0, WATCHING);
    for (const BloodSprout* sprout : spraysOnTheCar()) {
        EXPECT_FALSE(sprout->playing()) << "no blood of the last run is left on the car";
    }
    Character& enemy = waitForAnEnemyThatBleeds();
    platform::RecordingMixer& mixer = player->host().mixer();
    mixer.forget();
    // If the time of the old run's last sound were kept, it would lie ahead of the new run's clock
    // and could silence this blow.
    gameplay().attackEnemy(enemy, 0.001);
    EXPECT_EQ(mixer.plays().size(), 2u) << "the first blow of a run splats and grunts";
}

TEST_F(Effects, ABlowOfTheAttackBoostOnACrowdedLaneShakesTheView) {
    // Heroes whose own blows do not shake.
    const auto powerUps = setup.save["powerUps"];
    setup.save = tools::player::veteranSave({1, 5, 6});
    setup.save["powerUps"] = powerUps;
    enterFight();
    Character& enemy = waitForAnEnemyThatBleeds();
    const int lane = enemy.positionSlot()->queueId;
    use(POWER_UP_ATTACK_BOOST);
    const double before = enemy.health();
    // Indexed by lane, so the order has to match the lane numbers: left, centre, right.
    constexpr PerLane<int> KEYS{platform::KEY_LEFT, platform::KEY_UP, platform::KEY_RIGHT};
    player->host().key(KEYS[lane], true);
    player->waitUntil("the blow", [&] { return enemy.health() < before; });
    // The hero's own attack must have no impact, or the shake could not be put down to the boost.
    ASSERT_EQ(hero(lane).currentAttack()->impact, 0);
    EXPECT_EQ(gameplay().camera().shakeStrength(), 0.7)
        << "a boosted blow on a lane with enemies shakes the view";
}

} // namespace
} // namespace app
