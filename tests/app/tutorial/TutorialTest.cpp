/*
 * Checks when the tutorial halts a run to explain something, and which flags it leaves in the
 * save. A test prepares the stored tutorial entry, reaches a trigger by playing or by calling the
 * tutorial's handlers, dismisses the explaining state and compares what was stored. The steps
 * share one switch, which goes off by itself once all four have been explained.
 */
#include "app/tutorial/Tutorial.h"
#include "platform/display/Container.h"
#include "support/FightTest.h"

namespace app {
namespace {

using nlohmann::json;

class TutorialTest : public FightTest {
protected:
    static Tutorial& tutorial() { return Tutorial::instance(); }

    // Being back in the gameplay state is not enough: the run stays paused during the countdown,
    // and a test that went on earlier would find the clock standing still.
    void dismiss(std::string_view stateId) {
        player->waitForState(stateId);
        player->tapInto("button1", GAME_STATE_GAMEPLAY);
        player->waitUntil("the countdown", [] { return !gameplay().paused(); });
    }
};

TEST_F(TutorialTest, TheFirstLandingStopsTheRunUnderPulsingHintsAndLetsGoOfTheButtons) {
    // With no stored entry the tutorial starts switched on and with nothing explained, so the
    // first landing triggers it.
    setup.save.erase("tutorial");
    startRun(0, WATCHING);
    // The test never releases this key, so the RELEASED state found later is the tutorial's doing.
    player->host().key(platform::KEY_LEFT, true);
    player->waitForState(GAME_STATE_TUTORIAL_GAMEPLAY_ATTACK);
    const double stoppedAt = runClock();
    player->run(1);
    EXPECT_EQ(runClock(), stoppedAt);
    ASSERT_EQ(gameplay().effectsLayer().numChildren(), 3u);
    EXPECT_GT(gameplay().effectsLayer().children().back()->alpha(), 0.5);

    dismiss(GAME_STATE_TUTORIAL_GAMEPLAY_ATTACK);
    EXPECT_EQ(gameplay().effectsLayer().numChildren(), 0u);
    EXPECT_EQ(gameplay().activeActionButtons()[QUEUE_LEFT], AttackInput::RELEASED);
    EXPECT_EQ(player->storedSave()["tutorial"]["gameplayAttackExplained"], true);
    // The clock goes on from where it stopped, so the second spent under the hints must not show
    // up in it.
    player->run(2);
    EXPECT_NEAR(runClock(), stoppedAt + 2, 0.1);
}

TEST_F(TutorialTest, TheOtherStepsComeAtTheirThresholdsAndThenItSwitchesItselfOff) {
    setup.save["tutorial"] = {{"enabled", true}, {"gameplayAttackExplained", true}};
    enterFight();
    // Neither handler may trigger here: 0.31 lies just above the 0.3 that is enough further down,
    // and a hero with no health left gets no health step.
    tutorial().onStaminaSpent(0.31);
    hero(0).setHealth(0);
    tutorial().onHeroHit(hero(0));
    EXPECT_EQ(player->state(), GAME_STATE_GAMEPLAY);

    hero(0).setHealth(0.2 * hero(0).totalHealth());
    tutorial().onHeroHit(hero(0));
    // Both thresholds are met now, but the health step is the one that comes up. The stamina call
    // is made again after it has been dismissed.
    tutorial().onStaminaSpent(0.3);
    dismiss(GAME_STATE_TUTORIAL_GAMEPLAY_HEALTH);
    hero(0).setHealth(hero(0).totalHealth());
    tutorial().onStaminaSpent(0.3);
    dismiss(GAME_STATE_TUTORIAL_STAMINA);

    bot->change({});
    bot->playUntil("a boss", [&] { return player->state() == GAME_STATE_TUTORIAL_BOSS; });
    dismiss(GAME_STATE_TUTORIAL_BOSS);
    EXPECT_EQ(player->storedSave()["tutorial"],
              json::parse(R"({"enabled": false, "gameplayAttackExplained": true,
        "gameplayHealthExplained": true, "staminaExplained": true, "bossExplained": true})"));
}

TEST_F(TutorialTest, OnlySwitchingItOnAgainMakesTheStepsDue) {
    setup.save["tutorial"] = {{"enabled", true}, {"bossExplained", true}};
    boot();
    // Switching on what is already on changes nothing, so the boss step stays explained. Only
    // going from off to on clears the flags.
    tutorial().setEnabled(true);
    EXPECT_TRUE(tutorial().explained(Tutorial::BOSS));
    tutorial().setEnabled(false);
    tutorial().setEnabled(true);
    player->step();
    EXPECT_EQ(player->storedSave()["tutorial"]["bossExplained"], false);
}

TEST_F(TutorialTest, AGameResetTurnsItOnWithEveryStepDue) {
    setup.save["tutorial"] = {{"enabled", false},
                              {"gameplayAttackExplained", true},
                              {"gameplayHealthExplained", true},
                              {"staminaExplained", true},
                              {"bossExplained", true}};
    boot();
    Game::states().pushState(GAME_STATE_RESET_GAME_CONFIRMATION);
    player->waitForState(GAME_STATE_RESET_GAME_CONFIRMATION);
    // This button confirms the reset, and the save is read only after the main menu has been
    // reached.
    player->tap("button2");
    player->waitForState(GAME_STATE_MAIN_MENU);
    EXPECT_EQ(player->storedSave()["tutorial"],
              json::parse(R"({"enabled": true, "gameplayAttackExplained": false,
        "gameplayHealthExplained": false, "staminaExplained": false, "bossExplained": false})"));
}

} // namespace
} // namespace app
