#include "ScreenTest.h"

#include "platform/display/Stage.h"
#include "platform/ui/Button.h"

#include <stdexcept>

namespace app {
namespace {

using platform::Button;
using platform::DisplayObject;
using platform::ItemRenderer;
using platform::Point;

/// A list, the way to it from the main menu, and the products that the player owns there.
struct HeldList {
    std::string_view name;
    std::vector<std::pair<std::string_view, std::string_view>> road;
    std::string_view list;
    std::vector<int> owned;
};

void PrintTo(const HeldList& held, std::ostream* out) {
    *out << held.name;
}

const HeldList HELD_LISTS[] = {
    {"heroes",
     {{"rightButtonB", GAME_STATE_CHARACTER_SELECTION}, {"position1", GAME_STATE_CHARACTER_LINEUP}},
     "strip",
     {}},
    // The first three steroid upgrades are owned, so that the fourth, on the row that comes back under the
    // finger, is on sale.
    {"shop",
     {{"bottom/rightButton", GAME_STATE_SHOP}, {"tabBar/tab2", GAME_STATE_SHOP}},
     "products",
     {14, 15, 16}},
};

/// A finger rests on a row while the wheel turns the list under it. The list hands its row renderers on to
/// the items that come into view, so the renderer that took the press comes back under the finger with
/// another item: that item must not look pressed, and lifting the finger must do nothing.
class RecycledRow : public ScreenTest, public testing::WithParamInterface<HeldList> {
protected:
    /// What lies under the point and takes touches, or null.
    template <typename T>
    T* under(Point point) const {
        for (DisplayObject* hit = player->host().stage().hitTest(point); hit; hit = hit->parent()) {
            if (auto* found = dynamic_cast<T*>(hit)) {
                return found;
            }
        }
        return nullptr;
    }

    /// The first item that the list shows whole.
    static const ItemRenderer& firstInView(const platform::List& list) {
        const platform::Rect view = list.globalBounds();
        for (int index = 0; index < list.itemCount(); ++index) {
            const ItemRenderer* item = list.rendererOf(index);
            if (item && view.intersected(item->globalBounds()) == item->globalBounds()) {
                return *item;
            }
        }
        throw std::runtime_error("the list shows no item whole");
    }

    static bool looksPressed(const Button& button) {
        const DisplayObject* down = button.skin(Button::Look::DOWN);
        return down && down->visible();
    }
};

TEST_P(RecycledRow, APressThatTheListGivesToAnotherItemLooksUpAndDoesNothing) {
    for (const int id : GetParam().owned) {
        giveProducts({id});
    }
    boot();
    for (const auto& [path, state] : GetParam().road) {
        player->tapInto(path, state);
    }
    auto& list = player->get<platform::List>(GetParam().list);
    player->run(2);
    const std::string screen = player->state();
    const int selected = list.selectedIndex();
    const int balance = coins();

    const ItemRenderer& held = firstInView(list);
    const int heldIndex = held.index();
    const Point finger = held.globalBounds().center();
    player->host().touch(platform::TouchPhase::BEGAN, finger);
    player->step();
    const Button* pressed = under<Button>(finger);
    ASSERT_NE(pressed, nullptr);
    ASSERT_TRUE(looksPressed(*pressed)) << "the row did not take the press";

    const auto handedOn = [&] {
        const Button* button = under<Button>(finger);
        return held.index() != heldIndex && under<ItemRenderer>(finger) == &held && button &&
               button->isEnabled();
    };
    // The end of the list bounds the turning.
    while (!handedOn()) {
        const double before = list.scrollPosition();
        player->host().wheel(finger, 0.25);
        ASSERT_NE(list.scrollPosition(), before) << "the list ended before the held row came back";
    }
    player->step();
    EXPECT_FALSE(looksPressed(*under<Button>(finger))) << "item " << held.index() << " looks pressed";

    player->host().touch(platform::TouchPhase::ENDED, finger);
    player->run(1);
    EXPECT_EQ(player->state(), screen);
    EXPECT_EQ(list.selectedIndex(), selected);
    EXPECT_EQ(coins(), balance);
}

INSTANTIATE_TEST_SUITE_P(Lists, RecycledRow, testing::ValuesIn(HELD_LISTS),
                         [](const testing::TestParamInfo<HeldList>& held) {
                             return std::string(held.param.name);
                         });

} // namespace
} // namespace app
