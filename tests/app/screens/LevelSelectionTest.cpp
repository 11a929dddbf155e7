/*
 * Checks when the level selection starts a run and when it must not. Tapping a card chooses its
 * level at once, but the run waits until the strip has brought the card to the middle, and a drag
 * or another screen in the meantime calls it off while the choice stays. The other tests cover
 * buying a level, which chooses but does not start it, and the card the screen opens on when the
 * chosen level is owned, not owned or unknown.
 */
#include "ScreenTest.h"

#include "framework/states/StateManager.h"

namespace app {
namespace {

using testing::ElementsAre;
using tools::player::revealCard;
using tools::player::tapCard;

class LevelSelection : public ScreenTest {
protected:
    void open() { boot().tapInto("bottom/centerButton", GAME_STATE_LEVEL_SELECTION); }
    platform::List& strip() { return player->get<platform::List>("strip"); }
    static int chosen() { return Game::instance().chosenLevelId(); }

    /// Taps the second card while the strip stands short of it, so that it takes a scroll to bring it to the
    /// middle.
    void tapTheCardBesideTheMiddle() {
        // Card 1 is far enough in view to be tapped here but not yet in the middle, which leaves
        // time to interrupt the scroll.
        strip().setScrollPosition(150);
        player->tap(*strip().rendererOf(1)->childByName("skinButton"));
    }
};

// Once the strip is at rest its first card stands in the middle, so the tap needs no scroll. The
// run then replaces the menus instead of lying on top of them.
TEST_F(LevelSelection, TheCardThatIsAlreadyInTheMiddleStartsItsRun) {
    open();
    player->run(2);
    player->tap(*strip().rendererOf(0)->childByName("skinButton"));
    player->waitForState(GAME_STATE_GAMEPLAY);
    EXPECT_THAT(player->stack(), ElementsAre(GAME_STATE_GAMEPLAY));
}

// Product 61 is level 1, so the second card is owned and a tap can start it.
TEST_F(LevelSelection, ARunStartsWhenTheStripRestsAndADragCallsItOff) {
    giveProducts({61});
    open();
    tapTheCardBesideTheMiddle();
    EXPECT_EQ(chosen(), 1);
    const platform::Point middle = strip().globalBounds().center();
    player->drag(middle, middle + platform::Point{60, 0});
    // Longer than the scroll and the start together, so a run that was merely delayed would show.
    player->run(4);
    EXPECT_EQ(player->state(), GAME_STATE_LEVEL_SELECTION);
    EXPECT_EQ(strip().selectedIndex(), 1);

    // The same tap without a drag, which shows that the first run was held back by the drag and by
    // nothing else.
    tapTheCardBesideTheMiddle();
    player->run(0.8);
    EXPECT_EQ(player->state(), GAME_STATE_LEVEL_SELECTION);
    player->waitForState(GAME_STATE_LOAD_IN_GAME);
    // Measured as loading begins: the run may not start before the card has reached the middle.
    EXPECT_NEAR(strip().rendererOf(1)->globalBounds().center().x, middle.x, 1);
}

TEST_F(LevelSelection, AScreenEnteredDuringTheScrollCallsOffTheRun) {
    giveProducts({61});
    const std::pair<const char*, std::string_view> screens[] = {
        {"bottom/rightButton", GAME_STATE_SHOP},
        {"leftButtonB", GAME_STATE_SETTINGS},
    };
    // open() boots a new game for each screen, so the first round leaves nothing behind for the
    // second.
    for (const auto& [button, screen] : screens) {
        open();
        tapTheCardBesideTheMiddle();
        player->tapInto(button, screen);
        player->run(3);
        // A run started from beneath would have replaced this stack.
        EXPECT_THAT(player->stack(), ElementsAre(GAME_STATE_MAIN_MENU, GAME_STATE_LEVEL_SELECTION, screen));
        EXPECT_EQ(chosen(), 1) << "the tapped card stays chosen";
    }
}

TEST_F(LevelSelection, BuyingALevelUnlocksAndSelectsItWithoutStartingIt) {
    open();
    const std::size_t beforeBuying = soundsSoFar();
    tapCard(*player, 3);
    answerPurchase(false);
    EXPECT_EQ(chosen(), 0);
    EXPECT_TRUE(shows(revealCard(*player, 3), "lockIcon"));

    // The second attempt goes through the price button instead of the card, so both ways are seen
    // to ask for the purchase.
    player->tap(*revealCard(*player, 3).childByName("priceButton"));
    answerPurchase(true);
    // Time enough for a run to start if the purchase had set one off.
    player->run(3);
    EXPECT_EQ(purchaseSoundsSince(beforeBuying), 1) << "heard for the purchase, not for the refusal";
    EXPECT_EQ(player->state(), GAME_STATE_LEVEL_SELECTION);
    EXPECT_EQ(chosen(), 3);
    EXPECT_EQ(coins(), RICH - product(63).cost);
    const platform::ItemRenderer& card = *strip().rendererOf(3);
    EXPECT_TRUE(card.isSelected());
    EXPECT_FALSE(shows(card, "lockIcon"));
    EXPECT_FALSE(shows(card, "priceButton"));
}

TEST_F(LevelSelection, OpensOnTheChosenLevelIfItIsOwned) {
    giveProducts({64});
    // Level 4 is owned through product 64 and is selected. Level 5 is not owned, so no card is
    // selected, which the strip gives as -1.
    for (const auto& [saved, selected] : {std::pair{4, 4}, {5, -1}}) {
        boot();
        // Set between the boot and the opening of the screen, because the screen picks its card as
        // it opens.
        Game::instance().setChosenLevelId(saved);
        player->tapInto("bottom/centerButton", GAME_STATE_LEVEL_SELECTION);
        EXPECT_EQ(strip().selectedIndex(), selected) << saved;
    }
}

TEST_F(LevelSelection, AfterARestartTheLeftButtonLeadsHome) {
    boot();
    // No card has this id, so the screen has to fall back on level 0.
    Game::instance().setChosenLevelId(99);
    // Entered directly with the restart flag and not from the main menu, so the left button cannot
    // simply return to a menu beneath.
    Game::states().setState(GAME_STATE_LEVEL_SELECTION, nlohmann::json{{"restart", true}});
    player->waitForState(GAME_STATE_LEVEL_SELECTION);
    EXPECT_EQ(chosen(), 0) << "a level without a card gives way to the first";
    EXPECT_EQ(player->find("rightButtonB"), nullptr);
    EXPECT_EQ(player->find("bottom/centerButton"), nullptr);

    player->tapInto("bottom/leftButton", GAME_STATE_MAIN_MENU);
    EXPECT_THAT(player->stack(), ElementsAre(GAME_STATE_MAIN_MENU));
}

} // namespace
} // namespace app
