/*
 * Checks the scenery of a run on the booted game: the shaft walls with their floor numbers, and
 * the car with its front, its blood stains and its characters. The wall tests and the test of
 * bleeding use the gameplay's own walls and car, and so call reset() before they measure; the
 * others build their own objects. Movement comes from passing travel or seconds to update().
 * Stains depend on chance, so their tests hit often enough that a stain within reach is all but
 * sure to show.
 */
#include "app/character/CharacterFactory.h"
#include "app/gameplay/BloodStains.h"
#include "app/gameplay/Elevator.h"
#include "app/gameplay/ElevatorFront.h"
#include "app/gameplay/PositionSlot.h"
#include "app/gameplay/background/Background.h"
#include "app/level/LevelManager.h"
#include "framework/core/AssetManager.h"
#include "platform/data/Format.h"
#include "platform/runtime/Locale.h"
#include "support/RunTest.h"

namespace app {
namespace {

using platform::Container;
using platform::Image;
using platform::Point;
using testing::ElementsAre;

/// Any character will do to stand on the car.
constexpr int ANY_CHARACTER = 40;

class Scenery : public RunTest {
protected:
    Scenery() { boot(); }

    // The cast is unchecked, so index has to name a floor region, from 0 to Background::N_REGIONS
    // - 1.
    static const Container& regionOf(const Background& walls, std::size_t index) {
        return static_cast<const Container&>(*walls.children()[index]);
    }

    static platform::Texture fillerOf(const Background& walls, std::size_t index) {
        return static_cast<const Image&>(*regionOf(walls, index).children().front()).texture();
    }
};

/// Writes every number as the one text that it was given.
struct FixedLocale final : platform::Locale {
    std::string written;

    void formatNumber(std::string& text, double, int, std::string_view) const override { text = written; }
    std::string currencyCode(std::string_view) const override { return {}; }
};

TEST_F(Scenery, TheWallsShowTheFloorsThatTheTravelHasReached) {
    Background& walls = gameplay().background();
    // In these cases floor f stands at y = travel - 688 * f, and the top region holds the floor
    // whose y is above -688 and at most 0. Travel 100 gives floor 1 at 100 - 688 = -588, -700
    // gives floor -1 at -700 + 688 = -12, and 688 gives floor 1 at exactly 0.
    for (const auto& [travel, topFloor, topY] : {std::tuple(100, 1, -588), {-700, -1, -12}, {688, 1, 0}}) {
        walls.reset();
        walls.update(travel);
        for (int i = 0; i < Background::N_REGIONS; ++i) {
            EXPECT_EQ(walls.floorOf(i), topFloor - i);
            EXPECT_EQ(regionOf(walls, i).y(), topY + i * FLOOR_HEIGHT);
        }
    }
}

TEST_F(Scenery, ANewScenarioBeginsAtAFloorThatIsOutOfSight) {
    Background& walls = gameplay().background();
    // At travel 1000 the regions hold floors 2 to -1, and at -1000 floors -1 to -4. Climbing, the
    // change begins with floor 2; descending, it waits until floor -7.
    for (const auto& [direction, firstNewFloor] : {std::pair(1, 2), {-1, -7}}) {
        walls.reset();
        walls.setScenario(0);
        walls.update(direction * 1000);
        const platform::Texture oldFiller = fillerOf(walls, 2);
        walls.setNewScenario(1);
        // Twelve steps of 400 add 4800 to the travel, well past the first new floor. Every step
        // checks all regions, so a floor that changed its walls while a region held it would fail.
        for (int step = 0; step < 12; ++step) {
            walls.update(direction * 400);
            for (int i = 0; i < Background::N_REGIONS; ++i) {
                const int floor = walls.floorOf(i);
                EXPECT_EQ(fillerOf(walls, i) != oldFiller, std::abs(floor) >= std::abs(firstNewFloor))
                    << floor;
            }
        }
    }
}

TEST_F(Scenery, FloorNumbersUseOnlyTheCharactersThatHaveImages) {
    // The locale's text stands for the magnitude; the number adds the minus sign and pads to two
    // digits. Unicode spaces become plain ones, and digits without an image fall back to ASCII
    // digits with commas, as for -1237. The magnitude of INT_MIN does not fit an int, so it cannot
    // be had by negating the int.
    const struct {
        int number;
        const char* written;
        const char* shown;
    } cases[] = {
        {7, "7", "07"},
        {-3, "3", "-03"},
        {0, "0", "00"},
        {-12, "12", "-12"},
        {1234, "1.234", "1.234"},
        {-1235, "1\u00a0235", "-1 235"},
        {1236, "1\u202f236", "1 236"},
        {-1237, "\u0661\u066c\u0662\u0663\u0667", "-1,237"},
        {INT_MIN, "2,147,483,648", "-2,147,483,648"},
    };
    FixedLocale locale;
    const auto number = std::make_shared<GNumber>(framework::atlas(ATLAS_2), "number_digits_0_", locale);
    for (const auto& [value, written, shown] : cases) {
        locale.written = written;
        number->setNumber(value);
        EXPECT_EQ(number->text(), shown);
    }
}

TEST_F(Scenery, TheFrontFliesApartForFourSeconds) {
    const auto front = std::make_shared<ElevatorFront>(framework::atlas(ATLAS_1));
    front->reset();
    // The reference is used again after reset(), which has to put this same piece back and not
    // replace it.
    const platform::DisplayObject& piece = *front->children().front();
    const Point rest = piece.position();
    front->startBreaking();
    front->update(0.125);
    // A piece moves by velocity * t + 750 * t * t, here with (-50, -220) for 0.125 s: x by -6.25
    // and y by -126.25 * 0.125 = -15.78125. These fractions are exact in binary, so no tolerance
    // is needed.
    EXPECT_EQ(piece.position() - rest, (Point{-50, -220 + 750 * 0.125} * 0.125));
    // This brings the time to exactly 4 s, which still counts as breaking; the next 0.01 s ends it
    // and hides the front.
    front->update(3.875);
    EXPECT_TRUE(front->breaking());
    front->update(0.01);
    EXPECT_FALSE(front->breaking() || front->visible());

    front->reset();
    EXPECT_EQ(piece.position(), rest);
    EXPECT_TRUE(front->visible());
}

TEST_F(Scenery, StainsAppearOnlyNearTheWoundAndAreWipedForTheNextRun) {
    platform::Random random(1);
    const auto stains = std::make_shared<BloodStains>(framework::atlas(ATLAS_1), random);
    stains->reset();
    const Point wound{-250, 19};
    for (int hit = 0; hit < 500; ++hit) {
        stains->splash(wound);
    }
    EXPECT_GT(stains->numChildren(), 1u);
    for (const auto& stain : stains->children()) {
        EXPECT_LE(std::hypot(stain->x() - wound.x, stain->y() - wound.y), 200);
    }
    stains->reset();
    EXPECT_EQ(stains->numChildren(), 0u);
}

TEST_F(Scenery, EveryPieceOfTheFrontFliesOnItsOwnCourse) {
    // The values are those after 0.1 s. The first piece rises by 220 * 0.1 = 22 and falls by 750 *
    // 0.01 = 7.5, which makes -14.5.
    const struct {
        double left;
        Point move;
        double turn, scale;
    } pieces[] = {{-350, {-5, -14.5}, 0.075, 1.01},
                  {-152, {-1, -9.5}, -0.025, 1.0125},
                  {50, {10, -27.5}, -0.1, 1},
                  {210, {5, -13.5}, 0.05, 1.01}};
    const auto front = std::make_shared<ElevatorFront>(framework::atlas(ATLAS_1));
    front->reset();
    front->startBreaking();
    front->update(0.1);
    for (std::size_t i = 0; i < ElevatorFront::PIECES; ++i) {
        const platform::DisplayObject& piece = *front->children()[i];
        // A piece is placed by its centre, so half the width of its texture is added to its left
        // edge.
        const Point rest{pieces[i].left + static_cast<const Image&>(piece).texture().width() / 2, -103};
        SCOPED_TRACE(platform::format("piece %s", i));
        EXPECT_NEAR(piece.x() - rest.x, pieces[i].move.x, 1e-9);
        EXPECT_NEAR(piece.y() - rest.y, pieces[i].move.y, 1e-9);
        EXPECT_NEAR(piece.rotation(), pieces[i].turn, 1e-9);
        EXPECT_NEAR(piece.scaleX(), pieces[i].scale, 1e-9);
    }
}

TEST_F(Scenery, AStainShowsWithinTwoHundredPixelsOfTheWoundAboutOnceInTenHits) {
    const platform::TextureAtlas& atlas = framework::atlas(ATLAS_1);
    const platform::Texture& first = atlas.getTexture("blood_stain_elevator_0");
    // Straight below the centre of the first stain, which lies in the car's lowest row.
    const Point centre = Point{-270, 20} + Point{first.width(), first.height()} * 0.5;
    const struct {
        double distance;
        bool shows;
    } wounds[] = {{200, true}, {200.5, false}};
    // The same seed serves both distances, so only the half pixel separates them: 200 still
    // reaches the stain and 200.5 does not. At one chance in ten, 200 misses in a row have a
    // probability of about 7e-10.
    for (const auto& [distance, shows] : wounds) {
        platform::Random random(1);
        const auto stains = std::make_shared<BloodStains>(atlas, random);
        stains->reset();
        for (int hit = 0; hit < 200; ++hit)
            stains->splash(centre + Point{0, distance});
        EXPECT_EQ(stains->numChildren(), shows ? 1u : 0u)
            << "a wound " << distance << " px from the nearest stain";
    }

    int hits = 0;
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        platform::Random random(seed);
        const auto stains = std::make_shared<BloodStains>(atlas, random);
        stains->reset();
        // hits counts over all seeds, and its cap of 100000 ends the loop if no stain ever shows;
        // the average would then be 500 and fail the check.
        while (stains->numChildren() == 0 && hits < 100000) {
            stains->splash(centre);
            ++hits;
        }
    }
    // At one chance in ten a single count spreads by about 9.5 and the mean of 200 by about 0.67.
    // A margin of 2.5 leaves room for that and still catches a chance of one in five, whose mean
    // is 5.
    EXPECT_NEAR(hits / 200.0, 10, 2.5) << "hits that a first stain takes, on average";
}

TEST_F(Scenery, OnlyTheStainsThatMayTurnAreTurned) {
    const platform::TextureAtlas& atlas = framework::atlas(ATLAS_1);
    platform::Random random(1);
    const auto stains = std::make_shared<BloodStains>(atlas, random);
    stains->reset();
    // The hits are spread over the car so that all 15 stains come up. Braces evaluate the two
    // draws from left to right, so x is drawn first whatever the compiler.
    for (int hit = 0; hit < 2000; ++hit)
        stains->splash({random.between(-350, 350), random.between(-250, 50)});
    ASSERT_EQ(stains->numChildren(), 15u);
    const std::set<int> turning{2, 4, 5, 8, 10, 11, 12, 13, 14};
    for (const auto& child : stains->children()) {
        const auto& stain = static_cast<const Image&>(*child);
        for (int i = 0; i < 15; ++i) {
            if (stain.texture() == atlas.getTexture("blood_stain_elevator_" + std::to_string(i))) {
                EXPECT_EQ(stain.rotation() != 0, turning.count(i) > 0) << "stain " << i;
            }
        }
    }
}

TEST_F(Scenery, TheCarDrawsItsCharactersInTheOrderOfTheirSlotsAndMirrorsThoseFacingLeft) {
    CharacterFactory& factory = CharacterFactory::instance();
    factory.loadCharacter(ANY_CHARACTER);
    const auto car = std::make_shared<Elevator>();
    car->init(Elevator::Kind::MENU);
    // The slots are declared before the cast, so they outlive the characters that are given their
    // addresses. Both heroes share one slot and thus the z-index 11, between the boss's 9 and its
    // later 12.
    PositionSlot hero{.queueId = 0, .position = {-200, 0}, .orientation = -1, .zindex = 11};
    PositionSlot roof{.queueId = 1, .position = {0, -100}, .orientation = 1, .zindex = 9};
    PositionSlot outer{.queueId = 0, .position = {-250, 10}, .orientation = -1, .zindex = 12};

    std::vector<std::unique_ptr<Character>> cast;
    // The slot is set before the character is added, as adding already puts the sprite in order by
    // z-index. The returned reference stays valid while cast grows, because the vector moves the
    // pointers and not the characters.
    const auto stand = [&](PositionSlot& slot, bool asHero) -> Character& {
        Character& character = *cast.emplace_back(factory.createObject(ANY_CHARACTER));
        character.reset();
        character.setPositionSlot(&slot);
        asHero ? car->addPlayer(character) : car->addEnemy(character);
        return character;
    };
    Character& first = stand(hero, true);
    Character& boss = stand(roof, false);
    Character& second = stand(hero, true);
    // Lists the cast by depth, from back to front, and skips siblings that belong to no character
    // of the cast.
    const auto order = [&] {
        std::vector<const Character*> drawn;
        for (const auto& sprite : first.sprite()->parent()->children()) {
            for (const auto& character : cast) {
                if (character->sprite() == sprite)
                    drawn.push_back(character.get());
            }
        }
        return drawn;
    };
    EXPECT_THAT(order(), ElementsAre(&boss, &first, &second))
        << "by z-index, and the later of equals in front";
    EXPECT_EQ(first.sprite()->scaleX(), -1);
    EXPECT_EQ(first.sprite()->position(), hero.offsetBy(first.data().displacements[0]));

    boss.setPositionSlot(&outer);
    car->sortCharacters();
    EXPECT_THAT(order(), ElementsAre(&first, &second, &boss)) << "a boss that hops outwards comes in front";

    // The second removal finds nothing to remove and must leave the heroes alone.
    car->removeEnemy(boss);
    car->removeEnemy(boss);
    EXPECT_THAT(order(), ElementsAre(&first, &second));
}

TEST_F(Scenery, OnlyCharactersThatBleedStainTheCar) {
    Elevator& car = gameplay().elevator();
    const BloodStains* stains = nullptr;
    for (const auto& child : car.children()) {
        if (const auto* found = dynamic_cast<const BloodStains*>(child.get()))
            stains = found;
    }
    ASSERT_NE(stains, nullptr);
    PositionSlot slot{.queueId = 0, .position = {-250, 19}, .orientation = -1, .zindex = 11};
    for (const HitType type : {HIT_TYPE_METAL, HIT_TYPE_BLOOD}) {
        const CharacterTable& table = LevelManager::instance().charactersData();
        const auto kind = std::find_if(table.begin(), table.end(), [type](const auto& data) {
            return data && data->behaviorType != BEHAVIOR_TYPE_PLAYER && data->displayData.hitType == type;
        });
        ASSERT_NE(kind, table.end());
        CharacterFactory::instance().loadCharacter((*kind)->id);
        const auto character = CharacterFactory::instance().createObject((*kind)->id);
        character->setPositionSlot(&slot);
        // Both rounds share the car, so the stains of the one before must go before new hits are
        // judged.
        car.reset();
        for (int hit = 0; hit < 200; ++hit)
            car.addStains(*character);
        EXPECT_EQ(stains->numChildren() > 0, type == HIT_TYPE_BLOOD) << "hits on character " << (*kind)->id;
    }
    car.reset();
}

TEST_F(Scenery, AResetPutsTheCarBackAsItWasForTheNextRun) {
    const auto car = std::make_shared<Elevator>();
    car->init(Elevator::Kind::GAMEPLAY);
    car->reset();
    // Finds the first child of the wanted type. The pointer argument only names that type: it is
    // null and is never followed.
    const auto partOf = [&]<typename Part>(Part*) -> Part& {
        for (const auto& child : car->children()) {
            if (auto* part = dynamic_cast<Part*>(child.get()))
                return *part;
        }
        throw std::logic_error("the car lacks a part");
    };
    ElevatorFront& front = partOf(static_cast<ElevatorFront*>(nullptr));
    BloodStains& stains = partOf(static_cast<BloodStains*>(nullptr));
    const auto pose = [&] {
        std::vector<std::tuple<Point, double, double, double>> pieces;
        for (const auto& piece : front.children())
            pieces.emplace_back(piece->position(), piece->rotation(), piece->scaleX(), piece->scaleY());
        return pieces;
    };
    const auto intact = pose();

    // After 1 s the pieces are still in flight; after 5 s the breaking is over and the front is
    // hidden. A reset has to mend both states.
    for (const double broken : {1.0, 5.0}) {
        SCOPED_TRACE(platform::format("a reset %s s after the blast", broken));
        car->breakFront();
        front.update(broken);
        car->hangingCables().setRotation(0.2);
        for (int hit = 0; hit < 300; ++hit)
            stains.splash({-200, -50});
        // Without this, the count of zero after the reset would prove nothing.
        ASSERT_GT(stains.numChildren(), 0u);

        car->reset();
        EXPECT_EQ(car->hangingCables().rotation(), 0) << "the cables hang straight";
        EXPECT_TRUE(car->isReady());
        EXPECT_TRUE(front.visible());
        EXPECT_EQ(pose(), intact) << "every piece of the front is back in place, unturned and unscaled";
        front.update(0.5);
        EXPECT_EQ(pose(), intact) << "the front stays shut until the next blast";
        EXPECT_EQ(stains.numChildren(), 0u) << "the car is clean";
    }
}

TEST_F(Scenery, OfTwoStainsEquallyNearTheWoundEitherMayShow) {
    const platform::TextureAtlas& atlas = framework::atlas(ATLAS_1);
    std::vector<Point> centres;
    {
        platform::Random random(1);
        const auto stains = std::make_shared<BloodStains>(atlas, random);
        stains->reset();
        // A wound all over the car shows every stain, each at its place.
        for (int hit = 0; hit < 5000 && stains->numChildren() < 15; ++hit)
            stains->splash({random.between(-350, 350), random.between(-250, 50)});
        // Going by number and not by child order makes centres[i] the centre of stain i. A stain
        // that never showed would shift the ones after it, which the size check rules out.
        for (int i = 0; i < 15; ++i) {
            for (const auto& child : stains->children()) {
                if (static_cast<const Image&>(*child).texture() ==
                    atlas.getTexture("blood_stain_elevator_" + std::to_string(i)))
                    centres.push_back(child->position());
            }
        }
    }
    ASSERT_EQ(centres.size(), 15u);
    // Two stains with no third as near to the point halfway between them.
    std::optional<std::tuple<std::size_t, std::size_t, Point>> pair;
    // Takes the first pair whose midpoint is within 200 of both and nearer to them than to any
    // other stain. Centres 300 apart give a reach of 150; centres 500 apart give 250 and are
    // passed over.
    for (std::size_t a = 0; a < 15 && !pair; ++a) {
        for (std::size_t b = a + 1; b < 15 && !pair; ++b) {
            const Point middle = (centres[a] + centres[b]) * 0.5;
            const double reach = std::hypot(centres[a].x - middle.x, centres[a].y - middle.y);
            bool alone = reach <= 200;
            for (std::size_t c = 0; c < 15; ++c) {
                if (c != a && c != b && std::hypot(centres[c].x - middle.x, centres[c].y - middle.y) <= reach)
                    alone = false;
            }
            if (alone)
                pair.emplace(a, b, middle);
        }
    }
    ASSERT_TRUE(pair);
    const auto [first, second, middle] = *pair;
    std::set<std::size_t> shown;
    // With even odds, 20 seeds that all show the same stain have a chance of 2 / 2^20, about two
    // in a million. Hitting stops at the first stain, so exactly one child is left to identify.
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        platform::Random random(seed);
        const auto stains = std::make_shared<BloodStains>(atlas, random);
        stains->reset();
        for (int hit = 0; hit < 500 && stains->numChildren() == 0; ++hit)
            stains->splash(middle);
        ASSERT_EQ(stains->numChildren(), 1u);
        for (const std::size_t i : {first, second}) {
            if (stains->children().front()->position() == centres[i])
                shown.insert(i);
        }
    }
    EXPECT_EQ(shown.size(), 2u) << "the spare stains are shuffled at every reset";
}

} // namespace
} // namespace app
