#include "app/gameplay/BloodStains.h"
#include "app/gameplay/ElevatorFront.h"
#include "app/gameplay/background/Background.h"
#include "framework/core/AssetManager.h"
#include "platform/runtime/Locale.h"
#include "support/RunTest.h"

namespace app {
namespace {

using platform::Container;
using platform::Image;
using platform::Point;

class Scenery : public RunTest {
protected:
    Scenery() { boot(); }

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
    for (const auto& [direction, firstNewFloor] : {std::pair(1, 2), {-1, -7}}) {
        walls.reset();
        walls.setScenario(0);
        walls.update(direction * 1000);
        const platform::Texture oldFiller = fillerOf(walls, 2);
        walls.setNewScenario(1);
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
    const platform::DisplayObject& piece = *front->children().front();
    const Point rest = piece.position();
    front->startBreaking();
    front->update(0.125);
    EXPECT_EQ(piece.position() - rest, (Point{-50, -220 + 750 * 0.125} * 0.125));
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

} // namespace
} // namespace app
