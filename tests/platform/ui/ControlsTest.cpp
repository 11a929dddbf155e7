/*
 * Drives buttons, a slider, a tab bar and system sheets with simulated taps, drags and keys, and
 * checks the events they send. Buttons from `makeButton` are 100 by 50 and count into the shared
 * `triggers`, so a test can also show that a press did not get through.
 */
#include "platform/display/DisplayFixture.h"
#include "platform/display/Quad.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/SystemSheets.h"
#include "platform/ui/TabBar.h"

namespace platform {
namespace {

struct Controls : DisplayFixture {
    std::shared_ptr<Button> makeButton() {
        auto button = std::make_shared<Button>();
        button->setSkins(texture(100, 50), texture(100, 50));
        button->listen(*button, EVENT_TRIGGERED, [this] { ++triggers; });
        return button;
    }

    int triggers = 0;
};

TEST_F(Controls, AButtonTriggersOnlyWhenTheFingerLiftsOverItsTouchArea) {
    const auto button = makeButton();
    stage.addChild(button);
    button->setPosition(200, 200);
    // Widens the touch area to x from 150 to 350 around a button drawn from 200 to 300, so the tap
    // at 160 counts although it misses the picture.
    button->setMinTouchSize(200, 50);

    host.tap({160, 225});
    EXPECT_EQ(triggers, 1);

    host.touch(TouchPhase::BEGAN, {250, 225});
    EXPECT_TRUE(button->skin(Button::Look::DOWN)->visible());
    stage.touches().cancelAll();
    EXPECT_FALSE(button->skin(Button::Look::DOWN)->visible());
    // The first drag lifts outside the touch area and the second begins outside it. Neither may
    // trigger, so the count stays at 1.
    drag({250, 225}, {250, 300}, 2);
    drag({250, 300}, {250, 225}, 2);
    button->setEnabled(false);
    host.tap({250, 225});
    EXPECT_EQ(triggers, 1);
}

TEST_F(Controls, AButtonMayDisposeItsOwnWindow) {
    auto window = stage.add<Container>();
    window->addChild(makeButton());
    DisplayObject& button = *window->children().front();
    // Runs while the button is still reporting its trigger. The exchange empties `window` first,
    // and the temporary pointer keeps the window alive until `dispose` returns.
    window->listen(button, EVENT_TRIGGERED, [&] { std::exchange(window, nullptr)->dispose(); });
    host.tap({10, 10});
    host.tap({10, 10});
    EXPECT_EQ(triggers, 1);
    EXPECT_EQ(stage.numChildren(), 0U);
}

TEST_F(Controls, AButtonWithoutSkinIsAsLargeAsItsIconAndLabel) {
    Button label;
    label.setIcon(texture(20, 30));
    label.setLabelFormat(format());
    label.setLabel("1250");
    label.setGap(5);
    // The width is 20 for the icon, 5 for the gap and 40 for the label; the height is the icon's.
    // A minimum width of 100 then leaves 100 - 65 = 35 to the left when aligned right.
    EXPECT_EQ(label.localBounds(), (Rect{0, 0, 65, 30}));
    label.setMinWidth(100);
    label.setAlign(HAlign::RIGHT, VAlign::CENTER);
    EXPECT_EQ(label.icon()->position(), (Point{35, 0}));
}

TEST_F(Controls, ASliderFollowsItsThumbInStepsAndPagesOnItsTrack) {
    const auto slider = stage.add<Slider>();
    slider->setTrackSkin(std::make_shared<Quad>(10, 10));
    slider->setThumbSkins(std::make_shared<Quad>(20, 20), std::make_shared<Quad>(20, 20));
    slider->setWidth(220);
    slider->setStep(0.25);
    slider->setPage(0.5);
    std::vector<double> changes;
    slider->listen(*slider, EVENT_CHANGE, [&] { changes.push_back(slider->value()); });

    // The thumb can travel 220 - 20 = 200, so one step is 50. Dragging past the end stays at 1,
    // the tap left of the thumb pages back by 0.5, and `setValue` reports nothing.
    drag({10, 10}, {400, 90}, 39);
    host.tap({5, 10});
    slider->setValue(0);
    EXPECT_THAT(changes, testing::ElementsAre(0.25, 0.5, 0.75, 1, 0.5));
}

TEST_F(Controls, ATabBarReportsNewSelectionsOfEnabledTabs) {
    struct LastIsFiller : TabBar {
        bool isTabEnabled(int index) const override { return index < 2; }
    };
    const auto bar = stage.add<LastIsFiller>();
    bar->setTabs(3, [&](int) { return makeButton(); });
    std::vector<int> changes;
    bar->listen(*bar, EVENT_CHANGE, [&] { changes.push_back(bar->selectedIndex()); });
    // Tab 0 is selected from the start and tab 2 is disabled, so only the first tap at 150 and the
    // last at 50 are reported.
    for (const double x : {50, 150, 150, 250, 50}) {
        host.tap({x, 25});
    }
    EXPECT_THAT(changes, testing::ElementsAre(1, 0));
}

TEST_F(Controls, SheetsQueueBlockTheGameAndAnswerBetweenFrames) {
    const auto button = makeButton();
    stage.addChild(button);
    std::vector<int> answers;
    SystemSheets& sheets = host.sheets();
    const Sheet sheet{"Title", "Text", {"No", "Yes"}, 0, [&](int answer) { answers.push_back(answer); }};
    sheets.setFont(format().font);
    sheets.show(sheet);
    // Dismissed while still queued behind the first sheet, so it never answers: two answers come
    // from three sheets.
    sheets.dismiss(sheets.show(sheet));
    sheets.show(sheet);
    host.step();

    // Would hit the button if the sheet let touches through.
    host.tap({10, 10});
    drag({450, 630}, {450, 630}, 0);
    EXPECT_THAT(answers, testing::IsEmpty());
    host.step();
    host.pressKey(KEY_BACK);
    host.step();
    EXPECT_THAT(answers, testing::ElementsAre(1, 0));
    EXPECT_EQ(sheets.current(), nullptr);
    EXPECT_EQ(triggers, 0);
}

} // namespace
} // namespace platform
