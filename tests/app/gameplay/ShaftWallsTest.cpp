/*
 * Checks the shaft walls on their own, against a small atlas and two scenarios made up here, so
 * that the place of tiles, numbers and separator can be worked out by hand. Four regions stack
 * downwards from the top floor; each holds two fillers, a row of tiles and a floor number, and the
 * separator is the walls' last child. A test scrolls with update(), may ask for other walls with
 * setNewScenario(), and reads the result back by child index.
 */
#include "app/gameplay/background/Background.h"
#include "platform/data/Bitmap.h"
#include "platform/data/Format.h"
#include "platform/display/TextureAtlas.h"
#include "platform/headless/CountingRenderer.h"
#include "platform/runtime/Locale.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

namespace app {
namespace {

using platform::Image;
using platform::Json;
using platform::Point;

constexpr double DIGIT_WIDTH = 20;
/// The tiles' widths, by texture id.
constexpr std::array<double, 6> TILE_WIDTHS{100, 150, 120, 142, 128, 64};

// Writes the whole part in plain digits without grouping, so the width of a floor number follows
// from its count of characters.
struct PlainLocale final : platform::Locale {
    void formatNumber(std::string& text, double value, int, std::string_view) const override {
        text = std::to_string(static_cast<long long>(value));
    }
    std::string currencyCode(std::string_view) const override { return {}; }
};

/// Walls of two scenarios: scenario 0 has two rows of tiles, scenario 1 three.
class ShaftWalls : public testing::Test {
protected:
    ShaftWalls() {
        // The texture entries, patterns and fillers are JSON texts inside JSON strings, hence the
        // escaped quotes. A pattern is a list of rows of texture ids.
        walls->init(Json::parse(R"({"background": {
            "textures": {"texture": ["{\"id\": 0, \"texture\": \"t0\"}", "{\"id\": 1, \"texture\": \"t1\"}",
                                     "{\"id\": 2, \"texture\": \"t2\"}", "{\"id\": 3, \"texture\": \"t3\"}",
                                     "{\"id\": 4, \"texture\": \"t4\"}", "{\"id\": 5, \"texture\": \"t5\"}"]},
            "scenarios": {"scenario": [
                {"id": 0, "pattern": "[[0, 1, 2, 3], [3, 2, 1, 0]]", "filler": "{\"texture\": \"plaster\"}"},
                {"id": 1, "pattern": "[[4, 5, 4, 5], [5, 4, 5, 4], [4, 4, 5, 5]]",
                 "filler": "{\"texture\": \"tiles\"}"}]}}})"),
                    atlas, locale);
        walls->setScenario(0);
    }

    const platform::Container& region(std::size_t index) const {
        return static_cast<const platform::Container&>(*walls->children().at(index));
    }
    // Children 0 and 1 are the fillers, and the tiles follow from 2. The cast is unchecked, so the
    // tests reach the last child, the number, without this helper.
    const Image& part(std::size_t regionIndex, std::size_t child) const {
        return static_cast<const Image&>(*region(regionIndex).children().at(child));
    }
    const platform::DisplayObject& separator() const { return *walls->children().back(); }
    std::string fillerOf(std::size_t regionIndex) const {
        return part(regionIndex, 0).texture() == atlas.getTexture("plaster") ? "plaster" : "tiles";
    }

    /// The texture ids of a region's tiles, left to right.
    std::vector<int> tilesOf(std::size_t regionIndex) const {
        // A tile with an unknown texture adds no id, so the list comes out short and the
        // comparison fails.
        std::vector<int> ids;
        for (std::size_t tile = 2; tile < 2 + WallPattern::TILES_PER_ROW; ++tile) {
            for (int id = 0; id < static_cast<int>(TILE_WIDTHS.size()); ++id) {
                if (part(regionIndex, tile).texture() == atlas.getTexture("t" + std::to_string(id)))
                    ids.push_back(id);
            }
        }
        return ids;
    }

    // The order of these members matters. makeAtlas() uses renderer, which therefore comes before
    // atlas, and walls comes last, so that it is destroyed before the atlas and the locale that it
    // was given.
    platform::CountingRenderer renderer;
    platform::TextureAtlas atlas = makeAtlas();
    PlainLocale locale;
    std::shared_ptr<Background> walls = std::make_shared<Background>();

private:
    platform::TextureAtlas makeAtlas() {
        // Two fillers of 172 and a row of tiles of 344 add up to a floor of 688.
        std::string regions = R"(<atlas><region name="plaster" x="0" y="0" width="512" height="172"/>
                                 <region name="tiles" x="0" y="200" width="512" height="172"/>
                                 <region name="set_separator" x="0" y="400" width="512" height="100"/>)";
        for (std::size_t id = 0; id < TILE_WIDTHS.size(); ++id) {
            regions += platform::format(R"(<region name="t%s" x="%s" y="520" width="%s" height="344"/>)", id,
                                        id * 160, TILE_WIDTHS[id]);
        }
        // Digit images are named by character code, 48 for the digit 0. They can all share one
        // spot, as only their width counts here.
        for (const char character : std::string_view(" -,.0123456789")) {
            regions += platform::format(
                R"(<region name="number_digits_0_%s" x="0" y="900" width="%s" height="40"/>)", int{character},
                DIGIT_WIDTH);
        }
        pugi::xml_document definition;
        definition.load_string((regions + "</atlas>").c_str());
        return {"walls", platform::Texture::fromBitmap(renderer, platform::Bitmap::transparent(1024, 1024)),
                definition};
    }
};

TEST_F(ShaftWalls, EachFloorStacksTwoFillersOverItsRowOfTilesAndEndsItsNumberAtItsRightPlace) {
    const struct {
        double travel;
        std::array<int, 4> floors;
        double topY;
    } cases[] = {
        {100, {1, 0, -1, -2}, -588},
        {-700, {-1, -2, -3, -4}, -12},
        {688, {1, 0, -1, -2}, 0},
        {5 * 688 + 10, {6, 5, 4, 3}, -678},
    };
    for (const auto& [travel, floors, topY] : cases) {
        walls->reset();
        walls->setScenario(1);
        walls->update(travel);
        for (std::size_t i = 0; i < Background::N_REGIONS; ++i) {
            const int floor = floors[i];
            SCOPED_TRACE(platform::format("travel %s, floor %s", travel, floor));
            EXPECT_EQ(walls->floorOf(i), floor);
            EXPECT_EQ(region(i).y(), topY + static_cast<double>(i) * Background::REGION_HEIGHT);
            EXPECT_EQ(std::pair(part(i, 0).y(), part(i, 1).y()), std::pair(0.0, 172.0)) << "the fillers";

            // Floors f and -f share a row; the rows repeat from the top every three floors.
            const std::vector<std::vector<int>> rows{{4, 5, 4, 5}, {5, 4, 5, 4}, {4, 4, 5, 5}};
            // Floor -4, for example, takes row 4 % 3 = 1, which is 5, 4, 5, 4.
            const std::vector<int>& row = rows[static_cast<std::size_t>(std::abs(floor)) % rows.size()];
            EXPECT_EQ(tilesOf(i), row);
            double x = 0;
            for (std::size_t tile = 0; tile < row.size(); ++tile) {
                EXPECT_EQ(part(i, 2 + tile).position(), (Point{x, 344}))
                    << "tile " << tile << " lies beside the last";
                // Widths of 128 and 64 put the tiles of the row 4, 5, 4, 5 at x = 0, 128, 192 and
                // 320.
                x += TILE_WIDTHS[static_cast<std::size_t>(row[tile])];
            }

            const platform::DisplayObject& number = *region(i).children().back();
            // Every floor here has one digit, padded to two, with a minus below zero: 06 starts at
            // 390 - 2 * 20 = 350 and -01 at 390 - 3 * 20 = 330.
            const double characters = 2 + (floor < 0 ? 1 : 0);
            EXPECT_EQ(number.transform().apply(Point{0, 0}), (Point{390 - characters * DIGIT_WIDTH, 384}))
                << "a floor number ends at its region's number place";
        }
    }
}

TEST_F(ShaftWalls, TheSeparatorWaitsOffSightAndThenFollowsTheSeamOfTheNewWalls) {
    const auto separatorAfter = [this](int direction, double travel, int scenario) {
        walls->reset();
        walls->setScenario(0);
        walls->setDirection(direction);
        walls->update(travel);
        walls->setNewScenario(scenario);
        return separator().y();
    };
    // On the seam at the travel's remainder within a floor, nudged by the scenario less the floors travelled.
    EXPECT_DOUBLE_EQ(separatorAfter(1, 1000, 2), 312 + 2 - 1000 / 688.0) << "climbing";
    EXPECT_DOUBLE_EQ(separatorAfter(-1, -1000, 1), -312 + 1 + 1000 / 688.0) << "descending";
    EXPECT_EQ(separatorAfter(1, 1000, 0), 5000) << "the scenario in force moves no separator";
    EXPECT_EQ(separatorAfter(-1, -1000, 0), -5000);

    // It follows the walls while it is near the view, and stops once it has left the view well behind.
    const double placed = separatorAfter(1, 400, 1);
    // moved is the total since the start, not the single step. The separator starts near 400, and
    // the second scroll takes it to about -1100; from there neither -100 nor 5000 moves it.
    const struct {
        double dy, moved;
    } scroll[] = {{-1300, -1300}, {-200, -1500}, {-100, -1500}, {5000, -1500}};
    for (const auto& [dy, moved] : scroll) {
        walls->update(dy);
        EXPECT_NEAR(separator().y(), placed + moved, 1e-9) << "after a scroll of " << dy;
    }
    // Setting a direction sends the separator from where it stopped back to its waiting place,
    // 5000 when climbing.
    walls->setDirection(1);
    walls->update(-2500);
    EXPECT_EQ(separator().y(), 5000) << "a parked separator stays parked";
}

TEST_F(ShaftWalls, ANewScenarioTakesOnlyFloorsThatAreOutOfSight) {
    // Floors are compared by their distance from floor 0, so 7 means floor -7 on the way down.
    // Sixteen steps of 400 add 6400 to the travel, enough to pass the first new floor in each
    // case.
    const struct {
        double travel, step;
        int firstNewFloor;
    } cases[] = {{1000, 400, 2}, {-1000, -400, 7}, {0, 400, 6}, {0, -400, 6}, {688, 400, 2}};
    for (const auto& [travel, step, firstNewFloor] : cases) {
        walls->reset();
        walls->setScenario(0);
        walls->update(travel);
        walls->setNewScenario(1);
        for (int frame = 0; frame < 16; ++frame) {
            walls->update(step);
            for (std::size_t i = 0; i < Background::N_REGIONS; ++i) {
                const int floor = walls->floorOf(i);
                EXPECT_EQ(fillerOf(i), std::abs(floor) >= firstNewFloor ? "tiles" : "plaster")
                    << "floor " << floor << " after a new scenario at travel " << travel;
            }
        }
    }
}

TEST_F(ShaftWalls, TheScenarioInForceAgainFinishesTheChangeAtOnce) {
    walls->update(1000);
    walls->setNewScenario(1);
    // An update by 0 lets the regions take the change without scrolling. Floor -1, in region 3,
    // keeps the old walls after the first request; the repeated request for the same scenario ends
    // the wait.
    walls->update(0);
    EXPECT_EQ(fillerOf(3), "plaster");
    walls->setNewScenario(1);
    walls->update(0);
    for (std::size_t i = 0; i < Background::N_REGIONS; ++i)
        EXPECT_EQ(fillerOf(i), "tiles") << "floor " << walls->floorOf(i);
}

} // namespace
} // namespace app
