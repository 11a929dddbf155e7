#include "app/billing/BillingManager.h"
#include "platform/ui/SystemSheets.h"
#include "player/Lists.h"
#include "support/RunTest.h"

namespace app {
namespace {

using testing::Contains;
using testing::ElementsAre;

/// The way of a new player, through real touches only.
class MainRoadTest : public RunTest {
protected:
    MainRoadTest() {
        setup.save = nullptr;
        bot.emplace(boot(), BotSettings{.touch = true, .usesPowerUps = true, .usesRezKits = true});
        watching = Game::states().on(
            framework::EVENT_ENTER_FINISHED,
            [this](const framework::TransitionData& transition) { visited.emplace_back(transition.toId()); });
    }

    void tapLevelCard(int index) {
        player->waitForState(GAME_STATE_LEVEL_SELECTION);
        tools::player::tapCard(*player, index);
    }

    /// Plays on, and goes to the background and back whenever `due` says so. Each pause menu is closed again.
    void playInterruptedUntil(std::string_view state, const std::function<bool()>& due) {
        bot->playUntil(
            state,
            [&] {
                if (due()) {
                    player->interrupt();
                }
                // Coming back so often brings up the rating prompt.
                if (player->host().sheets().current()) {
                    player->answerSheet(0);
                }
                if (player->state() == GAME_STATE_INGAME_MENU) {
                    player->tap("centerButton");
                }
                return player->state() == state;
            },
            600);
    }

    std::vector<std::string> visited;
    platform::Subscription watching;
};

TEST_F(MainRoadTest, FromTheTitleToTheNextLevelAndTheProgressIsKept) {
    player->tap("centerButton");
    tapLevelCard(0);
    player->waitForState(GAME_STATE_GAMEPLAY);
    bot->playUntil(
        "the first lesson", [&] { return player->state() == GAME_STATE_TUTORIAL_GAMEPLAY_ATTACK; }, 30);
    bot->play(4);
    bot->change({.style = BotSettings::Style::IDLE});
    bot->playUntil("the fight", [&] { return !gameplay().paused(); });

    player->tapInto("menuButton", GAME_STATE_INGAME_MENU);
    const double pausedAt = runClock();
    player->run(2);
    player->tapInto("centerButton", GAME_STATE_GAMEPLAY);
    player->run(1);
    EXPECT_EQ(runClock(), pausedAt);

    bot->change({.touch = true, .usesPowerUps = true, .usesRezKits = true});
    ASSERT_TRUE(bot->playToEnd());
    EXPECT_THAT(visited, Contains(GAME_STATE_TUTORIAL_BOSS));
    const int coins = BillingManager::instance().standardCurrencyCredits();
    EXPECT_GT(coins, 0);

    player->tap("centerButton");
    tapLevelCard(1);
    player->waitForState(GAME_STATE_GAMEPLAY);
    EXPECT_EQ(levels().currentLevel()->id(), 1);
    EXPECT_THAT(player->stack(), ElementsAre(GAME_STATE_GAMEPLAY));

    player->restart();
    EXPECT_EQ(BillingManager::instance().standardCurrencyCredits(), coins);
    EXPECT_TRUE(levels().level(0)->completed());
    EXPECT_EQ(Game::instance().chosenLevelId(), 1);
}

TEST_F(MainRoadTest, ThePlayerCanGoOnWhereverTheGameIsSentToTheBackground) {
    player->tap("centerButton");
    player->interrupt();
    tapLevelCard(0);
    playInterruptedUntil(GAME_STATE_GAMEPLAY, [] { return true; });

    // Every frame of each pop-up and its animations, and then two moments in every few seconds: the second
    // falls into the countdown that follows the first. Nobody fights, so the rez-kit offer gets its turn too.
    bot->change({.style = BotSettings::Style::IDLE});
    int frame = 0;
    bool interruptedOffer = false;
    playInterruptedUntil(GAME_STATE_LEVEL_END, [&] {
        const int phase = ++frame % 300;
        const bool due = Game::states().transitioning() || phase == 0 || phase == 40;
        interruptedOffer |= due && player->find("rezkitUseButton");
        return due;
    });
    EXPECT_TRUE(interruptedOffer);
    EXPECT_THAT(visited, Contains(GAME_STATE_TUTORIAL_GAMEPLAY_HEALTH));

    player->tapInto("bottom/leftButton", GAME_STATE_MAIN_MENU);
}

} // namespace
} // namespace app
