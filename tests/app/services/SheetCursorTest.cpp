#include "app/services/ServicesTest.h"
#include "app/store/StoreManager.h"
#include "platform/ui/SystemSheets.h"

namespace app {
namespace {

using platform::Point;
using platform::TouchPhase;

/// The cheapest pack of coins, which the test store asks about.
constexpr int COINS_FOR_REAL_MONEY = 40;
/// More activations than the rating prompt waits for.
constexpr int MOST_ACTIVATIONS = 10;

class SheetCursorTest : public ServicesTest {
protected:
    /// The mouse moves there with no button down, and a frame follows: the desktop host picks its cursor
    /// after each frame.
    bool handOver(Point point) {
        player->host().mouse(TouchPhase::HOVER, point);
        player->step();
        return player->host().wantsHandCursor();
    }

    bool sheetUp() { return player->host().sheets().current() != nullptr; }
};

// The sheets that the stand-ins put up are all drawn alike, with one to three buttons side by side or
// stacked. Under the mouse each button shows the hand, as the game's own do; off them, on the dimmed screen,
// the arrow shows, even where the dim covers a button of the game's.
TEST_F(SheetCursorTest, TheHandShowsOverEachButtonOfAStandInsSheetAndNowhereElseOnIt) {
    const struct {
        const char* sheet;
        std::function<void()> bringUp;
        int buttons;
    } cases[] = {
        {"the question whether to quit", [this] { player->pressBack(); }, 2},
        {"the test store's question", [] { StoreManager::instance().purchase(COINS_FOR_REAL_MONEY); }, 2},
        {"the rating prompt, with its buttons stacked",
         [this] {
             for (int activation = 0; activation < MOST_ACTIVATIONS && !sheetUp(); ++activation) {
                 player->interrupt();
             }
         },
         3},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.sheet);
        boot();
        const Point gameButton = player->reach("bottom/centerButton");
        ASSERT_TRUE(handOver(gameButton))
            << "the game's own button shows the hand before the sheet covers it";

        test.bringUp();
        player->waitUntil(test.sheet, [this] { return sheetUp(); });
        player->step();
        EXPECT_FALSE(player->host().wantsHandCursor())
            << "the sheet takes the hand away from the game's button under a mouse that rests";
        for (int button = 0; button < test.buttons; ++button) {
            const std::string name = "sheetButton" + std::to_string(button);
            EXPECT_TRUE(handOver(player->reach(name))) << "no hand over " << name;
            EXPECT_FALSE(handOver(gameButton))
                << "off " << name << ", on the dim over the game's button, the hand still shows";
        }
        EXPECT_EQ(player->find("sheetButton" + std::to_string(test.buttons)), nullptr)
            << "the sheet has a button that this test does not try";
    }
}

} // namespace
} // namespace app
