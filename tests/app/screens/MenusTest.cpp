/*
 * Walks through the main menu, its title and its dialogs as a player would and checks where
 * buttons lead, what keeps moving and what stands still. The main menu stays alive beneath other
 * screens, so many tests leave it, change or wait for something, and look at it again on return.
 * The backdrop is one shared object that some screens take over and give back, and the title's
 * timing depends on whether it was taken. Positions and sounds are read from the simulated host
 * and its clock, which counts in milliseconds.
 */
#include "app/billing/BillingManager.h"
#include "app/screens/CommonScreenBackground.h"
#include "app/screens/TitleDebris.h"
#include "framework/core/AudioManager.h"
#include "framework/states/GameState.h"
#include "platform/headless/RecordingMixer.h"
#include "platform/ui/Button.h"
#include "support/DisplayTree.h"
#include "support/RunTest.h"

#include <sstream>

namespace app {
namespace {

using MenusTest = RunTest;
using testing::ElementsAre;

// Goes down each road from one boot, so a road that failed to restore the main menu would upset
// the next one.
TEST_F(MenusTest, EveryButtonOfTheMainMenuLeadsSomewhereAndThereIsAWayBack) {
    // Written into the host's storage before the game starts. A player with this much time behind
    // them is offered the button for more games, which a new install lacks.
    setup.prepare = [](platform::HeadlessHost& host) {
        host.stores().texts["AppMetadata.json"] = R"({"uuid": "veteran", "totalUpTime": 120001})";
    };
    // Keeps the request for a rating from coming between a button and its screen.
    setup.save["rate"] = {{"rateNever", true}};
    const std::pair<const char*, std::string_view> roads[] = {
        {"leftButton", GAME_STATE_SCORES},
        {"rightButton", GAME_STATE_SHOP},
        {"leftButtonB", GAME_STATE_SETTINGS},
        {"rightButtonC", GAME_STATE_MORE},
        {"leftButtonC", GAME_STATE_MORE_GAMES},
        {"centerButton", GAME_STATE_LEVEL_SELECTION},
        {"rightButtonB", GAME_STATE_CHARACTER_SELECTION},
    };
    boot();
    for (const auto& [button, state] : roads) {
        player->tap(button);
        // A promotion may come up on the way; its first button closes it and the screen that was
        // asked for follows.
        if (player->state() == GAME_STATE_SPECIAL_PROMOTION) {
            player->tap("button1");
        }
        player->waitForState(state);
        // These two screens are left by their own button and the others by the back key, so both
        // ways home are covered.
        if (state == GAME_STATE_LEVEL_SELECTION || state == GAME_STATE_CHARACTER_SELECTION) {
            player->tap("bottom/leftButton");
        } else {
            player->pressBack();
        }
        player->waitForState(GAME_STATE_MAIN_MENU);
        // Some of the screens take the backdrop for themselves, so it has to be handed back each
        // time.
        EXPECT_EQ(CommonScreenBackground::instance().parent(), framework::findWindow(GAME_STATE_MAIN_MENU));
    }
}

TEST_F(MenusTest, ANewInstallHasNoMoreGamesButtonAndTheBrowserPlaysAtOnce) {
    EXPECT_EQ(boot().find("leftButtonC"), nullptr);

    setup.build = Build::BROWSER;
    EXPECT_EQ(boot().find("rightButtonC"), nullptr);
    player->tapInto("centerButton", GAME_STATE_GAMEPLAY);
}

// The coins change while the settings cover the main menu, so the label has to be up to date when
// the menu shows again, with its thousands set apart.
TEST_F(MenusTest, TheBalanceFollowsTheCoinsAlsoWhileItIsCovered) {
    boot().tapInto("leftButtonB", GAME_STATE_SETTINGS);
    BillingManager::instance().setStandardCurrencyCredits(12345);
    player->pressBack();
    player->waitForState(GAME_STATE_MAIN_MENU);
    EXPECT_EQ(player->get<platform::Button>("balance").label(), "12,345");
}

// The wait depends on where the player comes from: 1.75 s after the boot, 2 s after the level
// selection, when the backdrop first has to glide back, and 0.75 s after a run.
TEST_F(MenusTest, TheTitleStartsWhenTheBarHasArrivedAndAgainWhenTheBackdropIsBack) {
    const auto secondsUntilTitle = [&] {
        // The clock starts with the call, so the lambda has to be called as soon as the main menu
        // is there.
        const double start = player->host().timer();
        player->waitUntil("the title", [&] { return player->find("title") != nullptr; });
        return (player->host().timer() - start) / 1000;
    };
    boot();
    EXPECT_NEAR(secondsUntilTitle(), 1.75, 0.05);

    player->tapInto("centerButton", GAME_STATE_LEVEL_SELECTION);
    player->tapInto("bottom/leftButton", GAME_STATE_MAIN_MENU);
    EXPECT_NEAR(secondsUntilTitle(), 2, 0.05);

    startRun(0);
    player->pressBack();
    player->tapInto("bottom/leftButton", GAME_STATE_MAIN_MENU);
    EXPECT_NEAR(secondsUntilTitle(), 0.75, 0.05);
}

/// Where everything in a display tree stands, its insides included, hidden or not.
std::string poseOf(const platform::DisplayObject& tree) {
    // One line of text for each object, so two equal poses mean that nothing in the tree has
    // moved, turned, faded or been hidden. The stream writes six significant digits, and a smaller
    // change goes unnoticed.
    std::ostringstream pose;
    tests::walkDisplayTree(tree, 0, [&](const platform::DisplayObject& object, int) -> std::optional<int> {
        pose << object.visible() << ' ' << object.x() << ' ' << object.y() << ' ' << object.rotation() << ' '
             << object.scaleX() << ' ' << object.scaleY() << ' ' << object.alpha() << '\n';
        return 0;
    });
    return pose.str();
}

// Left while the title is still coming in, two and a half seconds into it: the logo wobbles, clods fly, the
// zombie has risen but not yet groaned and the car is still to fall.
TEST_F(MenusTest, ATitleLeftHalfWayIsNeitherSeenNorHeardToGoOnUntilTheMainMenuShowsAgain) {
    struct Heard {
        std::string sound;
        double seconds;
    };
    struct Road {
        const char* button;
        std::string_view screen;
        /// Null for the back key.
        const char* wayBack;
        /// The title's sounds from the moment the main menu shows again.
        std::vector<Heard> then;
    };
    // The times fit one title heard from two starting points. It is left 2.5 s in, so the groan at
    // 3 s comes 0.5 s after the return and the crash at 4.4 s comes 1.9 s after it. Started afresh
    // about 2 s after the return, the same sounds come at 5 s and 6.4 s, and the two debris sounds
    // are heard again.
    const Road roads[] = {
        // The settings leave the backdrop with the main menu, which goes on from where it stood.
        {"leftButtonB",
         GAME_STATE_SETTINGS,
         nullptr,
         {{"zombie_1", 0.5}, {"elevator_blast", 1.9}, {"blood_splat_4", 1.9}}},
        // Level selection takes the backdrop, which glides back for 2 s before the title starts again.
        {"centerButton",
         GAME_STATE_LEVEL_SELECTION,
         "bottom/leftButton",
         {{"title_debris_1", 2.1},
          {"title_debris_2", 3.5},
          {"zombie_1", 5},
          {"elevator_blast", 6.4},
          {"blood_splat_4", 6.4}}},
    };
    // Only these count; buttons and other screens may sound without failing the test.
    static constexpr std::array TITLE_SOUNDS{"title_debris_1", "title_debris_2", "zombie_1", "elevator_blast",
                                             "blood_splat_4"};
    // Far longer than the 1.9 s the title still had to go, so one that played on while hidden
    // would be caught.
    constexpr double AWAY_SECONDS = 6;
    // Has to reach past the last sound expected, at 6.4 s.
    constexpr double REST_OF_THE_TITLE_SECONDS = 8;

    for (const Road& road : roads) {
        SCOPED_TRACE(road.screen);
        boot().waitUntil("the title", [&] { return player->find("title") != nullptr; });
        player->run(2.5);
        platform::HeadlessHost& host = player->host();
        // Shared with the watcher, which holds on to the list for as long as the mixer holds on to
        // the watcher.
        const auto heard = std::make_shared<std::vector<Heard>>();
        host.mixer().watch([heard, &host](const platform::RecordingMixer::VoiceChange& change) {
            if (change.change == platform::RecordingMixer::Change::STARTED &&
                std::find(TITLE_SOUNDS.begin(), TITLE_SOUNDS.end(), change.name) != TITLE_SOUNDS.end()) {
                heard->push_back({std::string(change.name), host.timer() / 1000});
            }
        });
        // Lists the sounds with their times counted from the given moment, for the messages of
        // failed checks.
        const auto told = [&](double since) {
            std::ostringstream text;
            for (const auto& [sound, seconds] : *heard) {
                text << ' ' << sound << " at " << seconds - since;
            }
            return text.str();
        };
        const platform::Container& menu = *framework::findWindow(GAME_STATE_MAIN_MENU);
        const platform::DisplayObject& title = *menu.childByName("title");

        player->tap(road.button);
        // The pose is taken only once the menu is hidden, because the title may still move while
        // the menu can be seen.
        player->waitUntil("the main menu to hide", [&] { return !menu.visible(); });
        const std::string left = poseOf(title);
        const double away = host.timer() / 1000;
        player->waitForState(road.screen);
        std::optional<double> moved;
        // Looks after each single frame and keeps the first moment of change, so a movement that
        // later returns to the old pose is noticed as well.
        while (host.timer() / 1000 - away < AWAY_SECONDS) {
            player->step();
            if (!moved && poseOf(title) != left) {
                moved = host.timer() / 1000 - away;
            }
        }
        // The message is put together only if the check fails, and then the time is there to be
        // read; on success the empty value is not touched.
        EXPECT_FALSE(moved) << "the title moved while hidden, " << *moved << " s after its menu was left";
        EXPECT_TRUE(heard->empty()) << "heard while hidden:" << told(away);

        // From here the list holds only what is heard after the way back is taken, which is what
        // the road's own list describes.
        heard->clear();
        if (road.wayBack) {
            player->tap(road.wayBack);
        } else {
            player->pressBack();
        }
        player->waitUntil("the main menu to show again", [&] { return menu.visible(); });
        // Zero for the expected times is the frame in which the menu can be seen again, not the
        // tap that leads there.
        const double back = host.timer() / 1000;
        player->run(REST_OF_THE_TITLE_SECONDS);
        const auto names = [](const std::vector<Heard>& sounds) {
            std::vector<std::string> them;
            for (const Heard& sound : sounds) {
                them.push_back(sound.sound);
            }
            return them;
        };
        EXPECT_EQ(names(*heard), names(road.then)) << "heard after the return:" << told(back);
        // The times are compared pair by pair, which needs two lists of equal length. If the names
        // differ, the check above has already failed.
        if (names(*heard) == names(road.then)) {
            for (std::size_t index = 0; index < road.then.size(); ++index) {
                EXPECT_NEAR((*heard)[index].seconds - back, road.then[index].seconds, 0.1) << told(back);
            }
        }
    }
}

TEST_F(MenusTest, AMenuStandsStillWhileTheGameIsPausedOrLoading) {
    // Early enough that the bar is still sliding in: the title, which waits for the bar, starts
    // only at 1.75 s.
    boot().run(1.2);
    const auto barY = [&] { return player->get("bottom").y(); };
    const double sliding = barY();
    Game::instance().pause();
    player->run(1);
    // Compared exactly, because a paused menu may not move even by a fraction.
    EXPECT_EQ(barY(), sliding) << "the menu moved while the game was paused";
    Game::instance().resume();
    player->run(0.1);
    // Taken as the new mark: the bar slides upwards, so it has to be higher than before the pause,
    // yet still on its way when loading begins.
    const double resumed = barY();
    EXPECT_LT(resumed, sliding) << "the menu stayed still after the game resumed";

    // Pushed on top of the main menu, which stays beneath it and has to freeze without any call to
    // pause.
    Game::states().pushState(GAME_STATE_LOAD_IN_GAME,
                             {{"toState", GAME_STATE_CHARACTER_SELECTION}, {"method", "push"}});
    player->run(0.3);
    EXPECT_EQ(player->state(), GAME_STATE_LOAD_IN_GAME);
    EXPECT_EQ(barY(), resumed) << "the menu moved beneath the loading dialog";
}

// Two bursts of seven ask for 14 clods, but only 10 fly and the other four are left out. Once
// those 10 have finished, a burst of seven gets all it asks for, so the clods do return to the
// pool.
TEST_F(MenusTest, DebrisBeyondThePoolIsSkippedAndThePoolFillsAgain) {
    boot();
    const auto debris = std::make_shared<TitleDebris>();
    const std::vector<TitleDebris::TokenParameters> rows(7, {0, 1, 0, 1, {0, -800}});
    // The debris is moved on by hand here, and what is counted are the clods that can be seen
    // afterwards.
    const auto flyingAfter = [&](double seconds) {
        player->run(1);
        debris->advanceTime(seconds);
        return std::count_if(debris->children().begin(), debris->children().end(),
                             [](const auto& clod) { return clod->visible(); });
    };
    debris->burst(rows);
    debris->burst(rows);
    EXPECT_EQ(flyingAfter(1), 10);
    // This short step takes the clods past the end of their flight, which the full second before
    // had nearly used up.
    EXPECT_EQ(flyingAfter(0.1), 0);
    debris->burst(rows);
    EXPECT_EQ(flyingAfter(0.1), 7);
}

TEST_F(MenusTest, ADialogGrowsWithItsMessageAndItsButtonsAnswer) {
    boot();
    std::vector<bool> answers;
    // Collects the answer from the data the dialog hands over on closing, which is how the rest of
    // the game would learn of it.
    const auto listening =
        Game::states().on(framework::EVENT_EXIT_FINISHED, [&](const framework::TransitionData& exit) {
            answers.push_back(exit.data["purchase"].boolean());
        });
    for (const char* button : {"button1", "button2"}) {
        Game::states().pushState(GAME_STATE_PURCHASE_CONFIRMATION);
        auto& dialog =
            *framework::windowOf<framework::BaseConfirmationWindow>(GAME_STATE_PURCHASE_CONFIRMATION);
        dialog.setMessage("one");
        // Height for one line; with three lines the buttons have to move down to make room.
        const double shortY = player->get(button).y();
        dialog.setMessage("one\ntwo\nthree");
        EXPECT_GT(player->get(button).y(), shortY);
        player->tapInto(button, GAME_STATE_MAIN_MENU);
    }
    // The first button refuses and the second agrees, in the order they are tapped above.
    EXPECT_THAT(answers, ElementsAre(false, true));
}

TEST_F(MenusTest, DialogsFitATallScreen) {
    setup.device.screen = {720, 1560};
    boot();
    Game::states().pushState(GAME_STATE_RESET_GAME_CONFIRMATION);
    player->run(1);
    // The right edge of one button against the left edge of the other: on a narrow screen they
    // must not overlap.
    EXPECT_LT(player->get("button1").globalBounds().right(), player->get("button2").globalBounds().x);
    player->tapInto("button1", GAME_STATE_MAIN_MENU);

    Game::states().pushState(GAME_STATE_TUTORIAL_STAMINA);
    player->run(1);
    // A text wider than the screen would begin left of its edge, at a negative x.
    EXPECT_GE(player->get("messageTextField").globalBounds().x, 0);
}

} // namespace
} // namespace app
