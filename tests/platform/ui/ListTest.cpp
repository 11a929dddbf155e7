/*
 * Tests scrolling in a `List`, once along each axis. `at` turns a distance along the list into a
 * stage point, so one test body serves both. Fifty cards make it 5000 long in a view of 300, which
 * puts the furthest scroll position at 4700. The fixture counts the cards made and the scrolls
 * that came to rest.
 */
#include "platform/ui/List.h"

#include "platform/display/DisplayFixture.h"
#include "platform/display/Quad.h"
#include "platform/ui/Button.h"

namespace platform {
namespace {

/// Fifty cards of 100 by 100 in a view 300 long, along either axis.
struct Lists : DisplayFixture, testing::WithParamInterface<Axis> {
    struct Card : ItemRenderer {
        explicit Card(std::vector<int>& tapped) {
            const auto button = add<Button>();
            button->setSize(100, 100);
            // Asks for the index at the time of the tap, because a card is reused for other items
            // as the list scrolls.
            listen(*button, EVENT_TRIGGERED, [this, &tapped] { tapped.push_back(index()); });
        }
        void showItem() override {}
    };

    Lists() {
        list = stage.add<List>(GetParam(), ListLayout{{100, 100}}, [this] {
            ++cardsMade;
            return std::make_shared<Card>(tapped);
        });
        list->setItemCount(50);
        list->setSize(300, 300);
        list->listen(*list, EVENT_SCROLL_COMPLETE, [this] { ++rests; });
    }

    static Point at(double distance, double across = 50) {
        return GetParam() == Axis::HORIZONTAL ? Point{distance, across} : Point{across, distance};
    }

    std::shared_ptr<List> list;
    std::vector<int> tapped;
    int cardsMade = 0;
    int rests = 0;
};

TEST_P(Lists, AJitteryTouchIsATapAndADragIsNot) {
    // A shift of 10 still counts as a tap, on card 1, which covers 100 to 200. The drag of 60
    // scrolls only by what exceeds `DRAG_DISTANCE`.
    drag(at(150), at(140), 2);
    drag(at(280), at(220), 30);
    EXPECT_THAT(tapped, testing::ElementsAre(1));
    EXPECT_NEAR(list->scrollPosition(), 60 - Scroller::DRAG_DISTANCE, 1e-9);
}

TEST_P(Lists, AThrowCoastsToARestAndReusesItsRenderers) {
    drag(at(280), at(20), 5);
    const double released = list->scrollPosition();
    host.run(5);
    EXPECT_GT(list->scrollPosition(), released + 500);
    EXPECT_EQ(rests, 1);
    // A view of 300 can touch four cards of 100 at once, so more would mean that cards are not
    // reused.
    EXPECT_EQ(cardsMade, 4);
}

TEST_P(Lists, TheEndsGiveAndSpringBack) {
    drag(at(20), at(220), 20);
    // The finger pulls 200 past the start, but the list gives way by less than half of that.
    EXPECT_THAT(list->scrollPosition(), testing::AllOf(testing::Lt(-20), testing::Gt(-100)));
    host.run(2);
    EXPECT_EQ(list->scrollPosition(), 0);
}

TEST_P(Lists, ScrollingToAnItemCentresItAndAlwaysReportsUnlessADragTakesOver) {
    for (const int expectedRests : {1, 2}) {
        list->scrollToDisplayIndex(10, 1);
        host.run(1.1);
        // The middle of item 10 is at 1050, less half the view gives 900. The second round starts
        // there already and must still report.
        EXPECT_EQ(list->scrollPosition(), 900);
        EXPECT_EQ(rests, expectedRests);
    }
    list->scrollToDisplayIndex(40, 1);
    // Catches the list on its way to 4050 - 150 = 3900; staying below 2000 shows that the scroll
    // was dropped.
    drag(at(150), at(200), 30);
    host.run(5);
    EXPECT_LT(list->scrollPosition(), 2000);
}

TEST_P(Lists, InMouseModeTheWheelAndTheBarScrollButTheMouseDoesNotDrag) {
    list->setScrollBar(std::make_shared<ScrollBar>(GetParam(), std::make_shared<Quad>(20, 20), 30, 10));
    list->setMouseMode(true);
    drag(at(250), at(50), 5, MOUSE_TOUCH_ID);
    EXPECT_EQ(list->scrollPosition(), 0);
    host.wheel(at(50), 1);
    EXPECT_GT(list->scrollPosition(), 0);
    // Grabs the scroll bar along the far edge and pulls beyond the view, which must stop at the
    // end of the list.
    drag(at(25, 285), at(400, 285), 5, MOUSE_TOUCH_ID);
    EXPECT_EQ(list->scrollPosition(), list->maxScrollPosition());

    // Two cards are shorter than the view, so the position returns to 0 and item 1 needs a
    // renderer without waiting for a frame.
    list->setItemCount(2);
    EXPECT_EQ(list->scrollPosition(), 0);
    EXPECT_NE(list->rendererOf(1), nullptr);
}

INSTANTIATE_TEST_SUITE_P(BothAxes, Lists, testing::Values(Axis::HORIZONTAL, Axis::VERTICAL));

} // namespace
} // namespace platform
