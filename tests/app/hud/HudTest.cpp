/*
 * Plays fights through a scripted player and checks that the HUD's controls act, and its read-outs
 * change, only when the run allows it. Tests enter a fight, touch named controls or change the
 * run's state directly, let time pass, and then compare the HUD with the run. Leaving a pause does
 * not resume the run at once: a countdown of about 1.5 s comes first, and the run stays paused
 * under it. Several tests rely on that gap to tell time that passes for the player from time that
 * passes in the run.
 */
#include "app/hud/Countdown.h"
#include "app/hud/FeedbackSystem.h"
#include "app/hud/GLifeBar.h"
#include "app/hud/GPowerUp.h"
#include "app/hud/HUDManager.h"
#include "app/hud/StaminaBar.h"
#include "platform/display/Image.h"
#include "support/FightTest.h"

namespace app {
namespace {

using platform::Button;
using platform::TouchPhase;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class HudTest : public FightTest {
protected:
    void pause() { player->tapInto("menuButton", GAME_STATE_INGAME_MENU); }

    // Pops the menu's state directly rather than through a button. On return the gameplay state is
    // back, but the run is still paused under the countdown.
    void leavePause() {
        Game::states().popState();
        player->waitForState(GAME_STATE_GAMEPLAY);
    }

    // The number on screen, or 0 when no countdown shows.
    int countdown() const {
        const auto digits = showing<Countdown>();
        return digits.empty() ? 0 : digits.front()->number();
    }
};

TEST_F(HudTest, EachFingerHoldsTheLaneItCameDownOn) {
    enterFight();
    player->hold("attackButton1", 0);
    player->hold("attackArea0", 1);
    // Finger 0 came down on lane 1, so sliding it to the button of lane 2 must change nothing.
    player->host().touch(TouchPhase::MOVED, player->reach("attackButton2"), 0);
    player->step();
    EXPECT_THAT(heldLanes(), ElementsAre(0, 1));
    player->release(0);
    EXPECT_THAT(heldLanes(), ElementsAre(0));

    // The point is taken while the button still shows, so that the later touch lands where it
    // stood.
    const platform::Point right = player->reach("attackButton2");
    HUDManager::instance().showActionButtons(false);
    player->release(1);
    player->host().touch(TouchPhase::BEGAN, right, 0);
    EXPECT_THAT(heldLanes(), IsEmpty());
}

TEST_F(HudTest, EveryControlIsOnScreenWhateverItsShape) {
    for (const platform::Size screen : {platform::Size{640, 1136}, {1536, 2048}, {1080, 2340}}) {
        setup.device.screen = screen;
        enterFight();
        // The buttons scale with the height of the screen: 0.15 * 1136 gives 170.4 pixels, 0.15 *
        // 2048 gives 307.2.
        EXPECT_NEAR(player->get("attackButton0").globalBounds().height, 0.15 * screen.height, 0.01);
        const auto expectOnScreen = [&](platform::Rect bounds) {
            EXPECT_GE(bounds.x, -0.01);
            EXPECT_LE(bounds.right(), screen.width + 0.01);
            EXPECT_LE(bounds.bottom(), screen.height);
        };
        for (const char* name : {"attackButton0", "attackButton2", "powerUp0", "powerUp3"})
            expectOnScreen(player->get(name).globalBounds());
        letAHeroFall();
        for (const char* name : {"rezkitDismissButton", "rezkitUseButton"})
            expectOnScreen(player->get(name).globalBounds());
    }
}

TEST_F(HudTest, APowerUpButtonSpendsOneUseAndItsGaugeStandsStillUnderAPause) {
    enterFight();
    PowerUp& boost = powerUp(POWER_UP_ATTACK_BOOST);
    const GPowerUp& button = player->get<GPowerUp>("powerUp1");
    use(POWER_UP_ATTACK_BOOST);
    // A tap while the boost runs must not spend a second use.
    player->host().tap(button.globalBounds().center());
    EXPECT_EQ(boost.consumableQuantity(), STOCK - 1);

    player->run(boost.upgrades()[0].duration / 2);
    pause();
    player->run(10);
    leavePause();
    // This second falls under the countdown, so the gauge must still stand at the half it had
    // reached before the pause.
    player->run(1);
    EXPECT_NEAR(button.progress(), 0.5, 0.02);

    player->waitUntil("the boost to end", [&] { return !boost.enabled(); });
    // Progress is the share of the effect that has run, so the gauge shows 1 - progress and 0
    // means full.
    EXPECT_EQ(button.progress(), 0) << "a power-up that can be used again shows a full gauge";
    EXPECT_TRUE(player->reachable(button)) << "and takes touches";

    boost.setConsumableQuantity(0);
    player->host().tap(button.globalBounds().center());
    EXPECT_FALSE(boost.enabled());
}

TEST_F(HudTest, AFingerThatLiftsFromAPowerUpAfterAHeroHasFallenSpendsNothing) {
    enterFight();
    player->hold("powerUp0");
    // The fall comes between touch and lift, so the lift must no longer count as a press.
    letAHeroFall();
    player->release();
    EXPECT_EQ(powerUp(POWER_UP_MEDIKIT).consumableQuantity(), STOCK);
    EXPECT_FALSE(powerUp(POWER_UP_MEDIKIT).enabled());
}

TEST_F(HudTest, TheDoublersThatAreOnShowTheirOwnIcons) {
    for (const bool on : {false, true}) {
        setup.save["gameplay"]["coinDoublerOn"] = on;
        setup.save["gameplay"]["staminaDoublerOn"] = on;
        enterFight();
        EXPECT_EQ(player->get<platform::Image>("coinIcon").texture(),
                  uiTexture(on ? "standard_currency_icon_1_x2" : "standard_currency_icon_1"));
        EXPECT_EQ(player->get<platform::Image>("staminaBar/icon").texture(),
                  uiTexture(on ? "stamina_icon_x2" : "stamina_icon"));
    }
}

TEST_F(HudTest, TheCountdownStartsOverAfterEveryPauseAndThenResumesTheRun) {
    enterFight();
    pause();
    leavePause();
    player->run(0.7);
    EXPECT_EQ(countdown(), 2);

    // This pause interrupts the countdown at 2, and the next one must begin again at 3.
    pause();
    player->run(3);
    EXPECT_EQ(countdown(), 0);
    leavePause();
    // Each number stands for half a second, so the checks fall at 0.1, 0.6 and 1.1 s, and the run
    // resumes by 1.6 s.
    for (const int number : {3, 2, 1}) {
        player->run(0.1);
        EXPECT_EQ(countdown(), number);
        EXPECT_TRUE(gameplay().paused());
        player->run(0.4);
    }
    player->run(0.1);
    EXPECT_FALSE(gameplay().paused());
}

TEST_F(HudTest, AMessageWaitsThroughAPauseAndGoesAtTheFirstCheckAfterTheRunResumes) {
    enterFight();
    FeedbackSystem& feedback = FeedbackSystem::instance();
    feedback.addMessage("a message", nullptr, FeedbackSystem::DEFAULT_PRIORITY, 3);
    player->step();
    ASSERT_NE(feedback.currentMessage(), nullptr);
    pause();
    player->run(10);
    leavePause();
    player->run(1);
    EXPECT_NE(feedback.currentMessage(), nullptr) << "no message is taken down while the run is paused";
    player->waitUntil("the run to resume", [] { return !gameplay().paused(); });
    EXPECT_EQ(feedback.currentMessage(), nullptr)
        << "a message whose time ran out during the pause is taken down as soon as the run resumes";
}

TEST_F(HudTest, TheRezKitOfferCountsDownOnlyWhileTheRunDoes) {
    enterFight();
    gameplay().rezkits()[0].consumableQuantity = 1;
    letAHeroFall();
    player->run(1.5);
    EXPECT_EQ(player->find("attackButton1"), nullptr);
    pause();
    player->run(10);
    leavePause();
    player->run(1);
    // Only the 1.5 s before the pause count; the 10 s in the menu and the second under the
    // countdown do not.
    EXPECT_THAT(player->texts(), Contains("Revive (4)"));
    player->tap("rezkitUseButton");
    player->reach("attackButton1");

    // The revival used the only kit, so the second offer has none to give.
    letAHeroFall();
    EXPECT_THAT(player->texts(), Contains("No rez kits"));
    EXPECT_FALSE(player->get<Button>("rezkitUseButton").isEnabled());
    player->tap("rezkitDismissButton");
    EXPECT_EQ(player->state(), GAME_STATE_LEVEL_END);
}

TEST_F(HudTest, AnEnemysBarShowsFromItsLandingToTheKillAndNeverLooksEmpty) {
    enterFight();
    Character& enemy = playUntilLanded(BEHAVIOR_TYPE_ENEMY_NORMAL);
    // One bar for each hero's lane and one for each enemy that has landed.
    const std::size_t bars = QUEUE_COUNT + landedEnemies().size();
    EXPECT_THAT(player->texts(), Contains("Wave 1/6"));

    // Leaves 4% of the health, which the bar shows as 0.1, its least for a living enemy.
    gameplay().attackEnemy(enemy, enemy.health() * 0.96);
    EXPECT_THAT(showing<GLifeBar>(), SizeIs(bars));
    EXPECT_THAT(showing<GLifeBar>(), Contains(testing::Property(&GLifeBar::progress, 0.1)));
    gameplay().attackEnemy(enemy, enemy.health());
    EXPECT_THAT(showing<GLifeBar>(), SizeIs(bars - 1));
}

TEST_F(HudTest, AttackingWithoutStaminaPulsesOneWarningAtATime) {
    enterFight();
    const StaminaBar& bar = *showing<StaminaBar>().at(0);
    gameplay().setStamina(0);
    player->tap("attackButton0");
    player->run(0.4);
    // Comes while the first warning may still pulse, and must not start it afresh: 0.25 s later no
    // warning shows.
    HUDManager::instance().warnStamina();
    EXPECT_TRUE(bar.warning());
    player->run(0.25);
    EXPECT_FALSE(bar.warning());
    EXPECT_EQ(bar.stamina(), gameplay().stamina());
}

} // namespace
} // namespace app
