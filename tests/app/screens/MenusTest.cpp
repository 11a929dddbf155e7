#include "app/billing/BillingManager.h"
#include "app/screens/CommonScreenBackground.h"
#include "app/screens/TitleDebris.h"
#include "framework/core/AudioManager.h"
#include "framework/states/GameState.h"
#include "platform/ui/Button.h"
#include "support/RunTest.h"

namespace app {
namespace {

using MenusTest = RunTest;
using testing::ElementsAre;

TEST_F(MenusTest, EveryButtonOfTheMainMenuLeadsSomewhereAndThereIsAWayBack) {
    setup.prepare = [](platform::HeadlessHost& host) {
        host.stores().texts["AppMetadata.json"] = R"({"uuid": "veteran", "totalUpTime": 120001})";
    };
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
        if (player->state() == GAME_STATE_SPECIAL_PROMOTION) {
            player->tap("button1");
        }
        player->waitForState(state);
        if (state == GAME_STATE_LEVEL_SELECTION || state == GAME_STATE_CHARACTER_SELECTION) {
            player->tap("bottom/leftButton");
        } else {
            player->pressBack();
        }
        player->waitForState(GAME_STATE_MAIN_MENU);
        EXPECT_EQ(CommonScreenBackground::instance().parent(), framework::findWindow(GAME_STATE_MAIN_MENU));
    }
}

TEST_F(MenusTest, ANewInstallHasNoMoreGamesButtonAndTheBrowserPlaysAtOnce) {
    EXPECT_EQ(boot().find("leftButtonC"), nullptr);

    setup.build = Build::BROWSER;
    EXPECT_EQ(boot().find("rightButtonC"), nullptr);
    player->tapInto("centerButton", GAME_STATE_GAMEPLAY);
}

TEST_F(MenusTest, TheBalanceFollowsTheCoinsAlsoWhileItIsCovered) {
    boot().tapInto("leftButtonB", GAME_STATE_SETTINGS);
    BillingManager::instance().setStandardCurrencyCredits(12345);
    player->pressBack();
    player->waitForState(GAME_STATE_MAIN_MENU);
    EXPECT_EQ(player->get<platform::Button>("balance").label(), "12,345");
}

TEST_F(MenusTest, TheTitleStartsWhenTheBarHasArrivedAndAgainWhenTheBackdropIsBack) {
    const auto secondsUntilTitle = [&] {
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

TEST_F(MenusTest, AMenuStandsStillWhileTheGameIsPausedOrLoading) {
    boot().run(1.2);
    const auto barY = [&] { return player->get("bottom").y(); };
    const double sliding = barY();
    Game::instance().pause();
    player->run(1);
    EXPECT_EQ(barY(), sliding) << "the menu moved while the game was paused";
    Game::instance().resume();
    player->run(0.1);
    const double resumed = barY();
    EXPECT_LT(resumed, sliding) << "the menu stayed still after the game resumed";

    Game::states().pushState(GAME_STATE_LOAD_IN_GAME,
                             {{"toState", GAME_STATE_CHARACTER_SELECTION}, {"method", "push"}});
    player->run(0.3);
    EXPECT_EQ(player->state(), GAME_STATE_LOAD_IN_GAME);
    EXPECT_EQ(barY(), resumed) << "the menu moved beneath the loading dialog";
}

TEST_F(MenusTest, DebrisBeyondThePoolIsSkippedAndThePoolFillsAgain) {
    boot();
    const auto debris = std::make_shared<TitleDebris>();
    const std::vector<TitleDebris::TokenParameters> rows(7, {0, 1, 0, 1, {0, -800}});
    const auto flyingAfter = [&](double seconds) {
        player->run(1);
        debris->advanceTime(seconds);
        return std::count_if(debris->children().begin(), debris->children().end(),
                             [](const auto& clod) { return clod->visible(); });
    };
    debris->burst(rows);
    debris->burst(rows);
    EXPECT_EQ(flyingAfter(1), 10);
    EXPECT_EQ(flyingAfter(0.1), 0);
    debris->burst(rows);
    EXPECT_EQ(flyingAfter(0.1), 7);
}

TEST_F(MenusTest, ADialogGrowsWithItsMessageAndItsButtonsAnswer) {
    boot();
    std::vector<bool> answers;
    const auto listening =
        Game::states().on(framework::EVENT_EXIT_FINISHED, [&](const framework::TransitionData& exit) {
            answers.push_back(exit.data["purchase"].boolean());
        });
    for (const char* button : {"button1", "button2"}) {
        Game::states().pushState(GAME_STATE_PURCHASE_CONFIRMATION);
        auto& dialog =
            *framework::windowOf<framework::BaseConfirmationWindow>(GAME_STATE_PURCHASE_CONFIRMATION);
        dialog.setMessage("one");
        const double shortY = player->get(button).y();
        dialog.setMessage("one\ntwo\nthree");
        EXPECT_GT(player->get(button).y(), shortY);
        player->tapInto(button, GAME_STATE_MAIN_MENU);
    }
    EXPECT_THAT(answers, ElementsAre(false, true));
}

TEST_F(MenusTest, DialogsFitATallScreen) {
    setup.device.screen = {720, 1560};
    boot();
    Game::states().pushState(GAME_STATE_RESET_GAME_CONFIRMATION);
    player->run(1);
    EXPECT_LT(player->get("button1").globalBounds().right(), player->get("button2").globalBounds().x);
    player->tapInto("button1", GAME_STATE_MAIN_MENU);

    Game::states().pushState(GAME_STATE_TUTORIAL_STAMINA);
    player->run(1);
    EXPECT_GE(player->get("messageTextField").globalBounds().x, 0);
}

} // namespace
} // namespace app
