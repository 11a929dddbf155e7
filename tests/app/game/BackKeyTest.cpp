/*
 * Presses the back key on one screen after another and compares the stack of states before and
 * after. Each case holds a way to reach its screen from the main menu and the expected effect,
 * from which `expectedAfter` works out the new stack. Requests to quit leave the stack alone, so
 * an event handler counts them. A second test presses the key in the middle of a transition.
 */
#include "framework/GameConstants.h"
#include "framework/states/GameState.h"
#include "support/RunTest.h"

namespace app {
namespace {

using Stack = std::vector<std::string>;

/// What the back key does to the screens that are showing.
enum class BackKey { DOES_NOTHING, CLOSES_THE_TOP, PAUSES_THE_RUN, LEAVES_FOR_THE_MAIN_MENU, ASKS_TO_QUIT };

class BackKeyTest : public RunTest {
protected:
    /// Waves away the promotion that the shop and the more screen may bring up.
    void push(std::string_view state) {
        // Pushes the state directly, without its button, then runs for a second so that a
        // promotion has time to come up over it.
        Game::states().pushState(state);
        player->run(1);
        // A promotion that was itself asked for must stay, so it is tapped away only when another
        // state was wanted.
        if (state != GAME_STATE_SPECIAL_PROMOTION && player->state() == GAME_STATE_SPECIAL_PROMOTION) {
            player->tap("button1");
        }
        player->waitForState(state);
    }

    void heroSelection() {
        player->tapInto("rightButtonB", GAME_STATE_CHARACTER_SELECTION);
        player->run(1);
    }

    /// Back at the main menu, with nothing over it.
    void home() {
        // Skips the change of state when the main menu already stands alone, since there would be
        // nothing to wait for.
        if (player->stack() != Stack{std::string(GAME_STATE_MAIN_MENU)}) {
            Game::states().setState(GAME_STATE_MAIN_MENU);
            player->waitUntil("the main menu alone",
                              [&] { return player->stack() == Stack{std::string(GAME_STATE_MAIN_MENU)}; });
        }
        player->run(1);
    }

    // Works on its own copy of the stack, so the caller's stays as it was. Closing the top turns
    // {main menu, shop} into {main menu}; asking to quit changes nothing here.
    static Stack expectedAfter(Stack stack, BackKey key) {
        switch (key) {
        case BackKey::CLOSES_THE_TOP: stack.pop_back(); break;
        case BackKey::PAUSES_THE_RUN: stack.emplace_back(GAME_STATE_INGAME_MENU); break;
        case BackKey::LEAVES_FOR_THE_MAIN_MENU: stack = {std::string(GAME_STATE_MAIN_MENU)}; break;
        case BackKey::DOES_NOTHING:
        case BackKey::ASKS_TO_QUIT: break;
        }
        return stack;
    }
};

TEST_F(BackKeyTest, TheBackKeyClosesMenusButLeavesSelectionScreensAndDialogsAlone) {
    // The table holds only functions, so it can be built before the boot; a screen is reached when
    // the loop calls its `reach`.
    const struct {
        const char* where;
        std::function<void()> reach;
        BackKey key;
    } cases[] = {
        {"the shop", [this] { push(GAME_STATE_SHOP); }, BackKey::CLOSES_THE_TOP},
        {"the scores", [this] { push(GAME_STATE_SCORES); }, BackKey::CLOSES_THE_TOP},
        {"the settings", [this] { push(GAME_STATE_SETTINGS); }, BackKey::CLOSES_THE_TOP},
        {"the more screen", [this] { push(GAME_STATE_MORE); }, BackKey::CLOSES_THE_TOP},
        {"the more-games page", [this] { push(GAME_STATE_MORE_GAMES); }, BackKey::CLOSES_THE_TOP},
        {"the level selection", [this] { player->tapInto("centerButton", GAME_STATE_LEVEL_SELECTION); },
         BackKey::DOES_NOTHING},
        {"the hero selection", [this] { heroSelection(); }, BackKey::DOES_NOTHING},
        {"the line-up dialog over the hero selection",
         [this] {
             heroSelection();
             player->tapInto("position0", GAME_STATE_CHARACTER_LINEUP);
         },
         BackKey::DOES_NOTHING},
        {"a promotion over the main menu", [this] { push(GAME_STATE_SPECIAL_PROMOTION); },
         BackKey::DOES_NOTHING},
        {"the reset question over the settings",
         [this] {
             push(GAME_STATE_SETTINGS);
             push(GAME_STATE_RESET_GAME_CONFIRMATION);
         },
         BackKey::DOES_NOTHING},
        {"a purchase question over the shop",
         [this] {
             push(GAME_STATE_SHOP);
             push(GAME_STATE_NOT_ENOUGH_FUNDS_CONFIRMATION);
         },
         BackKey::DOES_NOTHING},
        {"the main menu", [] {}, BackKey::ASKS_TO_QUIT},
        {"a run", [this] { startRun(0, WATCHING); }, BackKey::PAUSES_THE_RUN},
        {"a run under its pause screen",
         [this] {
             startRun(0, WATCHING);
             player->pressBack();
             player->waitForState(GAME_STATE_INGAME_MENU);
         },
         BackKey::CLOSES_THE_TOP},
        {"a tutorial pop-up over a run",
         [this] {
             startRun(0, WATCHING);
             push(GAME_STATE_TUTORIAL_BOSS);
         },
         BackKey::DOES_NOTHING},
        {"the level end",
         [this] {
             startRun(0, WATCHING);
             gameplay().dispatch(EVENT_LEVEL_ENDED, LEVEL_END_REASON_DIED);
             player->waitForState(GAME_STATE_LEVEL_END);
         },
         BackKey::LEAVES_FOR_THE_MAIN_MENU},
    };
    boot();
    int quitRequests = 0;
    // The subscription is held in a variable for the whole loop, so that the requests of each case
    // are counted.
    const auto quitting =
        Game::instance().on(framework::EVENT_QUIT_APPLICATION_REQUESTED, [&] { ++quitRequests; });
    for (const auto& screen : cases) {
        SCOPED_TRACE(screen.where);
        home();
        screen.reach();
        // Lets the last transition end, because a back key pressed during one is dropped and the
        // case would prove nothing.
        player->run(1);
        const Stack before = player->stack();
        // Cleared after the screen has been reached, because some cases press the back key on
        // their way there.
        quitRequests = 0;
        player->pressBack();
        player->run(2);
        EXPECT_EQ(player->stack(), expectedAfter(before, screen.key))
            << "the back key on " << screen.where << " goes to the wrong screens";
        EXPECT_EQ(quitRequests, screen.key == BackKey::ASKS_TO_QUIT ? 1 : 0)
            << "only the back key on the main menu itself asks to quit";
        if (quitRequests > 0) {
            // Answers the question about quitting, so that it does not stay open over the next
            // case.
            player->answerSheet(0);
        }
    }
}

TEST_F(BackKeyTest, ABackKeyDuringATransitionIsDroppedNotKeptForLater) {
    boot().run(1);
    Game::states().pushState(GAME_STATE_MORE_GAMES);
    // Makes sure that the key really falls into a transition; otherwise the screen would close and
    // the test would fail for the wrong reason.
    ASSERT_TRUE(Game::states().transitioning());
    player->pressBack();
    // Two seconds let the transition end, so a key that had been kept would take effect before the
    // check.
    player->run(2);
    EXPECT_EQ(player->stack(), (Stack{std::string(GAME_STATE_MAIN_MENU), std::string(GAME_STATE_MORE_GAMES)}))
        << "the back key pressed while the more-games page was opening must not close it";
}

} // namespace
} // namespace app
