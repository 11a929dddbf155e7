/*
 * Checks how a party of three heroes is put together, first through the random deal alone and then
 * through the hero screen. The screen tests boot the game, open the line-up for a position, tap or
 * buy a card and close the line-up again, then read the party the game holds. The last ones follow
 * the ways out of the screen, to the levels or, in the browser, straight to a run, where the
 * menus' backdrop has to end up in the same place by either road.
 */
#include "ScreenTest.h"

#include "app/screens/CommonScreenBackground.h"
#include "app/screens/selection/PartyChanges.h"
#include "framework/states/GameState.h"
#include "player/Bot.h"

#include <set>

namespace app {
namespace {

using tools::player::revealCard;
using tools::player::tapCard;

// Compares the set of all parties dealt with the exact set of allowed ones, so both a wrong party
// and an allowed one that is not dealt make it fail.
TEST(RandomParty, ChangesEveryPositionThatHasAChoiceAndNeverDoublesAHero) {
    struct Case {
        OwnedHeroes owned;
        std::set<Lineup> outcomes;
    };
    // Owned side heroes come first, then roof heroes; a party reads left, roof, right. In the last
    // case the left may become 1 or 3 and the right 0 or 3, but not both 3, which leaves three
    // parties. The roof has no choice there and keeps hero 2.
    const Case cases[] = {
        {{{}, {}}, {{0, 2, 1}}},
        {{{0}, {2}}, {{0, 2, 1}}},
        {{{0, 1}, {2, 4}}, {{1, 4, 0}}},
        {{{0, 1, 3}, {2}}, {{1, 2, 0}, {1, 2, 3}, {3, 2, 0}}},
    };
    // A fixed seed deals the same parties each time, so the result does not vary from run to run.
    platform::Random random(1);
    for (const Case& each : cases) {
        std::set<Lineup> seen;
        for (int deal = 0; deal < 100; ++deal) {
            // Dealt anew from the same party, because the allowed outcomes depend on the heroes it
            // starts with.
            Lineup party{0, 2, 1};
            randomizeParty(party, each.owned, random);
            seen.insert(party);
        }
        EXPECT_EQ(seen, each.outcomes);
    }
}

class HeroSelection : public ScreenTest {
protected:
    void open() { boot().tapInto("rightButtonB", GAME_STATE_CHARACTER_SELECTION); }
    void edit(int position) {
        player->tapInto("position" + std::to_string(position), GAME_STATE_CHARACTER_LINEUP);
    }
    // Closes the line-up; a picked card reaches the party only through this.
    void finish() { player->tapInto("button1", GAME_STATE_CHARACTER_SELECTION); }
    // Hero ids in the order left, roof, right.
    static Lineup party() { return Game::instance().chosenCharacterIds(); }
};

// Hero 1 already stands on the right, so picking it for the left sends hero 0 over to the right:
// {0, 2, 1} becomes {1, 2, 0}. Closing without a pick changes nothing.
TEST_F(HeroSelection, APickTakesEffectOnClosingAndTradesPlacesWithTheOtherSide) {
    open();
    edit(QUEUE_LEFT);
    finish();
    EXPECT_EQ(party(), (Lineup{0, 2, 1}));

    edit(QUEUE_LEFT);
    tapCard(*player, 1);
    EXPECT_EQ(party(), (Lineup{0, 2, 1}));
    finish();
    EXPECT_EQ(party(), (Lineup{1, 2, 0}));
}

TEST_F(HeroSelection, TappingTheChosenCardLeavesTheStripWhereThePlayerPutIt) {
    open();
    edit(QUEUE_LEFT);
    auto& strip = player->get<platform::List>("strip");
    // The strip has to be at rest, or its own scrolling would be taken for the effect of the drag.
    player->run(2);
    const platform::Point middle = strip.globalBounds().center();
    const double centred = strip.scrollPosition();
    player->drag(middle, middle - platform::Point{80, 0});
    player->run(2);
    const double dragged = strip.scrollPosition();
    // Had the drag moved nothing, the comparison after the tap would prove nothing.
    ASSERT_NE(dragged, centred);

    player->tap(*strip.rendererOf(strip.selectedIndex())->childByName("skinButton"));
    player->run(2);
    EXPECT_EQ(strip.scrollPosition(), dragged);
    finish();
    EXPECT_EQ(party(), (Lineup{0, 2, 1}));
}

// Refuses one hero and buys another, so that price, sound and coins can be seen to change for the
// purchase alone.
TEST_F(HeroSelection, ABoughtHeroTakesThePositionAndIsKept) {
    open();
    edit(QUEUE_CENTER);
    EXPECT_EQ(player->get<platform::List>("strip").itemCount(), 5);
    const std::size_t beforeBuying = soundsSoFar();
    tapCard(*player, 2);
    answerPurchase(false);
    tapCard(*player, 1);
    answerPurchase(true);
    EXPECT_EQ(purchaseSoundsSince(beforeBuying), 1) << "heard for the purchase, not for the refusal";
    EXPECT_FALSE(shows(revealCard(*player, 1), "priceButton"));
    EXPECT_TRUE(shows(revealCard(*player, 2), "priceButton"));
    finish();

    // Party and coins are read after a restart, so they must have been saved. The second card of
    // the roof's strip is hero 4, sold as product 104.
    player->restart();
    EXPECT_EQ(party(), (Lineup{0, 4, 1}));
    EXPECT_EQ(coins(), RICH - product(104).cost);
}

TEST_F(HeroSelection, TheDiceDealOnlyOwnedHeroesAndThePartyGoesOnToFight) {
    // With hero 7 added, the roof has exactly one other hero to change to and the sides can only
    // swap, so the dice have a single possible result.
    giveProducts({107});
    open();
    player->tap("rightButtonB");
    EXPECT_EQ(party(), (Lineup{1, 7, 0}));

    player->tapInto("bottom/centerButton", GAME_STATE_LEVEL_SELECTION);
    tapCard(*player, 0);
    player->waitForState(GAME_STATE_GAMEPLAY);
}

// Opened from the levels, the screen goes back to them with its left button instead of offering a
// second way forward.
TEST_F(HeroSelection, HasNoPlayButtonAboveTheLevelSelection) {
    boot().tapInto("bottom/centerButton", GAME_STATE_LEVEL_SELECTION);
    player->tapInto("rightButtonB", GAME_STATE_CHARACTER_SELECTION);
    EXPECT_EQ(player->find("bottom/centerButton"), nullptr);
    player->tapInto("bottom/leftButton", GAME_STATE_LEVEL_SELECTION);
}

// In the browser this button skips the level selection and opens the run directly.
TEST_F(HeroSelection, InTheBrowserThePlayButtonGoesStraightToARun) {
    setup.build = Build::BROWSER;
    open();
    EXPECT_EQ(player->find("rightButtonC"), nullptr);
    player->tapInto("bottom/centerButton", GAME_STATE_GAMEPLAY);
}

/// The screen on top, which of the stacked screens holds the menus' backdrop, and where it stands there.
std::string backdropSighting(const Player& player) {
    const CommonScreenBackground& backdrop = CommonScreenBackground::instance();
    std::ostringstream sighting;
    sighting << "on " << player.state() << ", ";
    if (!backdrop.parent()) {
        // Off the stage, where it stands shows nowhere.
        sighting << "held by nobody";
        return sighting.str();
    }
    // Stands if the backdrop has a parent that is not the window of a state on the stack.
    std::string holder = "a stranger";
    for (const std::string& state : player.stack()) {
        if (backdrop.parent() == framework::findWindow(state)) {
            holder = state;
        }
    }
    sighting << "held by " << holder << " at (" << backdrop.x() << ", " << backdrop.y() << ")";
    return sighting.str();
}

// Makes the same trip through a run twice, once from the levels and once from the hero screen in
// the browser, and compares what was noted on the way as text.
TEST_F(HeroSelection, InTheBrowserARunFromHereFindsTheBackdropWhereARunFromTheLevelsDoes) {
    setup.save["tutorial"]["enabled"] = false;
    // From the run's first frame through its pause menu to its results, each screen seen as it arrives and
    // once it has settled, when a slow glide would have shown.
    const auto followRun = [&] {
        // Three stops with two sightings each give six lines, and their order is compared too.
        std::vector<std::string> sightings;
        const auto sight = [&] {
            sightings.push_back(backdropSighting(*player));
            player->run(2.5);
            sightings.push_back(backdropSighting(*player));
        };
        sight();
        player->pressBack();
        player->waitForState(GAME_STATE_INGAME_MENU);
        sight();
        player->tapInto("centerButton", GAME_STATE_GAMEPLAY);
        // An idle player lets the run come to its end without further input.
        tools::player::Bot(*player, {.style = tools::player::BotSettings::Style::IDLE}).playToEnd();
        sight();
        return sightings;
    };

    boot().tapInto("bottom/centerButton", GAME_STATE_LEVEL_SELECTION);
    tapCard(*player, 0);
    player->waitForState(GAME_STATE_GAMEPLAY);
    const std::vector<std::string> fromTheLevels = followRun();

    // Takes effect with the boot inside open(), which starts a new game for the second trip.
    setup.build = Build::BROWSER;
    open();
    player->run(2.5);
    // The hero screen has to have moved the backdrop, or there would be nothing for the run to put
    // right and the comparison would pass for free.
    ASSERT_NE(CommonScreenBackground::instance().y(), 0) << "the hero screen no longer moves the backdrop";
    player->tapInto("bottom/centerButton", GAME_STATE_GAMEPLAY);
    EXPECT_EQ(followRun(), fromTheLevels);
}

} // namespace
} // namespace app
