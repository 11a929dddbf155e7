/*
 * Plays fights through a simulated player and checks what power-ups do to heroes, enemies, the
 * run's clock, sounds and the save. A typical test enters a fight, copies the figures of the
 * upgrades in force, switches a power-up on, lets part of its time pass and compares the heroes
 * with amounts worked out from those figures. Several end by checking that heroes, time scale and
 * effects layer are back at base, since these are shared state that a power-up only borrows. The
 * last two tests need no fight and only boot the game.
 */
#include "app/hud/GLifeBar.h"
#include "app/hud/GPowerUp.h"
#include "app/powerups/AttackBoost.h"
#include "platform/display/Stage.h"
#include "support/FightTest.h"

namespace app {
namespace {

using nlohmann::json;
using testing::ElementsAre;

// Expected amounts come mostly from the upgrades' own data, so they follow a change of balance.
// The 1.15 growth, the 0.75 s between beams and the shape of the haste curve are written into the
// tests and have to be changed with the game.
class PowerUpTest : public FightTest {
protected:
    // A copy of the first upgrade, which is active without being bought: its figures are the whole
    // effect as long as no further upgrade is activated.
    static Upgrade base(int id) { return powerUp(id).upgrades().front(); }

    static void expectBaseFigures() {
        for (const Character* hero : gameplay().playerCharacters()) {
            EXPECT_EQ(hero->attackModifier(), 1);
            EXPECT_EQ(hero->attackRate(), hero->data().attackRate);
            EXPECT_EQ(hero->healthRegenRate(), hero->data().healthRegenRate);
            EXPECT_EQ(hero->attackAnimationSpeed(), 1);
            // The sign of the horizontal scale is the way the hero faces, so at plain size the
            // scale equals the orientation itself, and a leftover of the attack boost's growth
            // would show here.
            EXPECT_EQ(hero->sprite()->scaleX(), hero->positionSlot()->orientation);
        }
        EXPECT_EQ(gameplay().timeScaled().getScale(BOOST_TIME_SCALE_ID), 1);
        EXPECT_EQ(gameplay().effectsLayer().numChildren(), 0u);
    }

    /// The seconds of the run's clock from now until it is off.
    double secondsLeftOf(int id) {
        // Counted from this call and not from the switching on, so a test that has already let
        // half the time pass expects the other half. Some tests ignore the result and call this
        // only to wait for the end.
        const double start = runClock();
        player->waitUntil(
            "a power-up to end", [id] { return !powerUp(id).enabled(); }, 60);
        return runClock() - start;
    }
};

// The heal sets health to a point on a line fixed at the start instead of adding to what is there.
// With a total of 100 and a kit of 0.5, a hero at 20 stands at 45 halfway and at 70 at the end.
TEST_F(PowerUpTest, TheMedikitHoldsHealthOnAStraightLineBelowTheTotal) {
    enterFight();
    const Upgrade kit = base(POWER_UP_MEDIKIT);
    hero(0).setHealth(20);
    // One point short of the total, so the line for this hero passes the total almost at once and
    // the cap is put to work for nearly the whole heal.
    hero(2).setHealth(hero(2).totalHealth() - 1);
    bool overfilled = false;
    const auto frames = player->host().stage().on(platform::EVENT_ENTER_FRAME, [&] {
        // Kept once true, so a single frame above the total is still known at the end of the test.
        overfilled = overfilled || hero(2).health() > hero(2).totalHealth();
    });
    use(POWER_UP_MEDIKIT);
    // A blow after the start must not lower the line: the figures expected below still count from
    // 20, not from 1.
    hero(0).setHealth(1);

    player->run(kit.duration / 2);
    EXPECT_NEAR(hero(0).health(), 20 + hero(0).totalHealth() * kit.health / 2, 1);
    EXPECT_DOUBLE_EQ(player->get<GLifeBar>("heroLifeBar0").progress(), hero(0).healthRatio())
        << "the hero's life bar rises with the heal";
    secondsLeftOf(POWER_UP_MEDIKIT);
    EXPECT_NEAR(hero(0).health(), 20 + hero(0).totalHealth() * kit.health, 1);
    EXPECT_FALSE(overfilled) << "the heal never takes a hero past its total health";
}

// Upgrades are swapped while the boost runs. Upgrade 4 counts for this use although it is dropped
// at once, and upgrade 2 counts only from the next use.
TEST_F(PowerUpTest, TheAttackBoostKeepsTheStrengthItStartedWith) {
    enterFight();
    PowerUp& boost = powerUp(POWER_UP_ATTACK_BOOST);
    const Upgrade first = boost.upgrades()[0];
    const Upgrade last = boost.upgrades()[4];
    boost.activateUpgrade(4);
    use(POWER_UP_ATTACK_BOOST);
    boost.deactivateUpgrade(4);
    boost.activateUpgrade(2);

    // The durations of the active upgrades add up. If the first gave 10 s and the last 6 s, the
    // boost would run 16 s, and 8 s would be left after running this half.
    const double half = (first.duration + last.duration) / 2;
    player->run(half);
    // Attack adds to the base modifier of 1, so shares of 0.5 and 0.2 would give 1.7.
    EXPECT_DOUBLE_EQ(hero(1).attackModifier(), 1 + first.attack + last.attack);
    EXPECT_DOUBLE_EQ(hero(0).sprite()->scaleX(), -1.15);
    EXPECT_NEAR(secondsLeftOf(POWER_UP_ATTACK_BOOST), half, 0.1);
    expectBaseFigures();

    use(POWER_UP_ATTACK_BOOST);
    EXPECT_NEAR(secondsLeftOf(POWER_UP_ATTACK_BOOST), first.duration + boost.upgrades()[2].duration, 0.1)
        << "the next use runs its whole time, with the upgrades owned when it began";
}

// The haste effect follows half a sine wave over its duration: a quarter of the way in it stands
// at sin 45° = 0.707 of its strength, halfway at the full strength, and at the end it is back at
// nothing.
TEST_F(PowerUpTest, HasteRefillsStaminaAndPeaksHalfwayOnThePlainClock) {
    enterFight();
    const Upgrade haste = base(POWER_UP_HASTE_BOOST);
    gameplay().setStamina(0.1);
    use(POWER_UP_HASTE_BOOST);
    // Checked without a step in between, so the refill has to happen within the use itself.
    EXPECT_EQ(gameplay().stamina(), 1);

    player->run(haste.duration / 4);
    EXPECT_NEAR(gameplay().timeScaled().getScale(BOOST_TIME_SCALE_ID), 1 + 0.707 * haste.elevatorSpeed, 0.05);
    player->run(haste.duration / 4);
    EXPECT_NEAR(hero(0).attackRate(), hero(0).data().attackRate + haste.attackRate, 0.001);
    EXPECT_NEAR(hero(2).healthRegenRate(), hero(2).data().healthRegenRate + haste.healthRegenerationRate,
                0.001);
    // Half the time is left on the run's clock although haste is speeding up its own time scale,
    // so the boost does not shorten itself.
    EXPECT_NEAR(secondsLeftOf(POWER_UP_HASTE_BOOST), haste.duration / 2, 0.1);
    expectBaseFigures();
}

TEST_F(PowerUpTest, HasteSpeedsUpEveryBlowOfASideHeroAndOfTheRoofHero) {
    enterFight();
    const Upgrade haste = base(POWER_UP_HASTE_BOOST);
    // With a figure of 0 the expected speed would be the plain 1, and the test would pass without
    // any haste.
    ASSERT_GT(haste.attackAnimationSpeed, 0);
    use(POWER_UP_HASTE_BOOST);
    // The sine is flat around its peak, so the few frames the blows below take barely change the
    // expected speed.
    player->run(haste.duration / 2);
    for (const int lane : {QUEUE_LEFT, QUEUE_CENTER}) {
        Character& fighter = hero(lane);
        const auto& blows = fighter.data().attackProbabilities.at(0);
        // One attack alone could not show that the speed reaches beyond the first.
        ASSERT_GE(blows.size(), 2u) << "the hero in lane " << lane << " has a second attack";
        for (const auto& blow : blows) {
            // Stopped first so that the blow before is not still playing when the next is
            // triggered; the step then gives the new animation a frame before its speed is read.
            fighter.sprite()->stop();
            fighter.triggerAnimation(blow.value.trigger);
            player->step();
            EXPECT_NEAR(fighter.attackAnimationSpeed(), 1 + haste.attackAnimationSpeed, 0.01)
                << "haste speeds up every attack, and " << fighter.sprite()->currentAnimation()->name()
                << " of the hero in lane " << lane << " is one";
        }
    }
}

// Adds up the health the enemies lose frame by frame, so that the beams of two uses in a row can
// be compared with an exact total.
TEST_F(PowerUpTest, TheSmiteSpacesItsBeamsAndLosesNoneWhenUsedTwiceRunning) {
    enterFight();
    const Upgrade smite = base(POWER_UP_HOLY_SMITE);
    playUntilLanded(BEHAVIOR_TYPE_ENEMY_NORMAL);
    double damage = 0;
    const auto countDamage = [&] {
        // So much health that a beam neither kills its target nor has part of its damage go to
        // waste.
        constexpr double TOUGH = 1e6;
        for (Character* enemy : landedEnemies()) {
            // The loss is taken before health is set back to full, so it is counted once.
            // Regeneration is switched off because health won back between two frames would hide
            // part of the loss.
            damage += enemy->totalHealth() - enemy->health();
            enemy->setHealthRegenRate(0);
            enemy->setTotalHealth(TOUGH);
            enemy->setHealth(TOUGH);
        }
    };
    // Run once before the smite, so that its first beam already meets toughened enemies.
    countDamage();
    const auto frames = player->host().stage().on(platform::EVENT_ENTER_FRAME, countDamage);

    use(POWER_UP_HOLY_SMITE);
    player->step();
    // After one step the first beam is spent, and the gauge shows the spent share: 0.2 with five
    // charges.
    EXPECT_DOUBLE_EQ(player->get<GPowerUp>("powerUp3").progress(), 1.0 / smite.charges)
        << "the smite's gauge drains by a share for each beam";
    // The first beam falls at once, so there is one gap fewer than there are beams: five charges
    // take 4 * 0.75 = 3 s.
    EXPECT_NEAR(secondsLeftOf(POWER_UP_HOLY_SMITE), 0.75 * (smite.charges - 1), 0.1);
    use(POWER_UP_HOLY_SMITE);
    secondsLeftOf(POWER_UP_HOLY_SMITE);
    // Gives the last beam time to strike after the smite itself is off.
    player->run(1);
    EXPECT_EQ(damage, 2 * smite.charges * smite.attack);
    expectBaseFigures();
}

TEST_F(PowerUpTest, RevivedHeroesHaveTheirBaseFiguresWhateverWasUsed) {
    enterFight();
    // One for each of the three falls below.
    gameplay().rezkits()[0].consumableQuantity = 3;
    std::vector<int> switchedOff;
    const auto listener = PowerUpManager::instance().on(
        EVENT_POWER_UP_DISABLED, [&](const PowerUp& off) { switchedOff.push_back(off.id()); });
    const auto fallAndRevive = [&] {
        // Cleared first, so the list holds only what this fall switches off, not effects that ran
        // out before it.
        switchedOff.clear();
        letAHeroFall();
        player->tap("rezkitUseButton");
        player->reach("attackButton1");
        expectBaseFigures();
    };

    // The plain case: with nothing switched on, a fall has nothing to switch off.
    fallAndRevive();
    EXPECT_THAT(switchedOff, ElementsAre());

    for (const int id : {POWER_UP_HASTE_BOOST, POWER_UP_ATTACK_BOOST, POWER_UP_MEDIKIT})
        use(id);
    fallAndRevive();
    // The order counts here: the three go off in the reverse of the order they were used in.
    EXPECT_THAT(switchedOff, ElementsAre(POWER_UP_MEDIKIT, POWER_UP_ATTACK_BOOST, POWER_UP_HASTE_BOOST));

    for (const int id : {POWER_UP_HASTE_BOOST, POWER_UP_ATTACK_BOOST, POWER_UP_MEDIKIT, POWER_UP_HOLY_SMITE})
        use(id);
    // This time the effects run out by themselves, so the fall that follows must not report them a
    // second time.
    player->waitUntil("every effect to end", [] {
        const auto& all = PowerUpManager::instance().powerUps();
        return std::none_of(all.begin(), all.end(), std::mem_fn(&PowerUp::enabled));
    });
    fallAndRevive();
    EXPECT_THAT(switchedOff, ElementsAre());
}

// Leaves the run without waiting for the boosts, so it is up to the game to clear their traces
// before the next run's heroes are read.
TEST_F(PowerUpTest, ARunLeftWithBoostsOnLeavesNoTraceInTheNext) {
    enterFight();
    use(POWER_UP_ATTACK_BOOST);
    use(POWER_UP_HASTE_BOOST);
    player->run(3);
    Game::states().setState(GAME_STATE_MAIN_MENU);
    player->waitForState(GAME_STATE_MAIN_MENU);
    startRun(0, WATCHING);
    player->reach("powerUp1");
    expectBaseFigures();
}

TEST_F(PowerUpTest, EachSoundsOnlyWhenItIsSwitchedOnAndSwitchingToTheSameStateDoesNothing) {
    enterFight();
    const platform::RecordingMixer& mixer = player->host().mixer();
    std::string events;
    const auto on =
        PowerUpManager::instance().on(EVENT_POWER_UP_ENABLED, [&](const PowerUp&) { events += '+'; });
    const auto off =
        PowerUpManager::instance().on(EVENT_POWER_UP_DISABLED, [&](const PowerUp&) { events += '-'; });
    for (int id = POWER_UP_MEDIKIT; id <= POWER_UP_HOLY_SMITE; ++id) {
        // The voice of the latest play stands for it: a different voice means that something new
        // has sounded, the same one that nothing has.
        const auto played = [&] { return mixer.plays().back().voice; };
        const platform::Mixer::Voice before = played();
        powerUp(id).setEnabled(true);
        const platform::Mixer::Voice activation = played();
        EXPECT_NE(activation, before) << "power-up " << id << " sounds as it is switched on";
        // After the first switch on, these calls repeat it, switch off and repeat that. Only two
        // of the four calls change anything, which gives \"+-\" for each of the four power-ups.
        for (const bool enabled : {true, false, false})
            powerUp(id).setEnabled(enabled);
        EXPECT_EQ(played(), activation) << "power-up " << id << " makes no other sound";
    }
    EXPECT_EQ(events, "+-+-+-+-") << "a power-up tells only of a change";
}

TEST_F(PowerUpTest, TheSaveKeepsStockAndUpgradesAndSurvivesNonsense) {
    // Set before the boot, which reads it. Upgrades 99 and -1, power-up 7 and the bare string
    // match nothing and are dropped, and the stock of -4 counts as 0.
    setup.save["powerUps"]["powerUps"] = json::parse(R"([
        {"id": 2, "consumableQuantity": 3, "upgrades": [2, 99, -1]}, {"id": 1, "consumableQuantity": -4},
        {"id": 7, "consumableQuantity": 9}, "junk"])");
    boot();
    PowerUpManager& powerUps = PowerUpManager::instance();
    // Stock stops at zero: 0 + 2 - 5 is written as 0, not -3.
    powerUps.addPowerUpConsumable(0, 2);
    powerUps.addPowerUpConsumable(0, -5);
    powerUps.activatePowerUpUpgrade(2, 4);

    json save;
    powerUps.writeSave(save);
    // Power-ups missing from the loaded save are written as well, and upgrade 0 is in each list
    // although the save did not name it.
    EXPECT_EQ(save["powerUps"]["powerUps"], json::parse(R"([
        {"id": 0, "consumableQuantity": 0, "upgrades": [0]}, {"id": 1, "consumableQuantity": 0, "upgrades": [0]},
        {"id": 2, "consumableQuantity": 3, "upgrades": [0, 2, 4]}, {"id": 3, "consumableQuantity": 0, "upgrades": [0]}])"));

    // Takes back stock and bought upgrades but leaves upgrade 0, which is needed for a power-up to
    // have any figures.
    powerUps.erase();
    powerUps.writeSave(save);
    EXPECT_EQ(save["powerUps"]["powerUps"][2],
              json::parse(R"({"id": 2, "consumableQuantity": 0, "upgrades": [0]})"));
}

TEST_F(PowerUpTest, SummariesWordEveryStatThatIsNotZero) {
    boot();
    // Figures may come as numbers or as strings, like the health here.
    const json entry = json::parse(R"({"upgrades": {"upgrade": [
        {"duration": 2.5, "health": "0.29"}, {"attack-rate": -0.2, "charges": 1}, {"attack": 0.5}, {},
        {"attack-rate": 0.1, "elevator-speed": -0.5}]}})");
    AttackBoost boost;
    boost.init(entry);
    // As a double, 0.29 * 100 falls just short of 29, so the percentage has to be rounded; cutting
    // it off would read 28%.
    EXPECT_EQ(boost.getUpgradeSummary(0), "duration +2.5s, health +29%");
    // The attack rate is worded with its sign turned round, -0.2 as +20%, and the charge is left
    // out.
    EXPECT_EQ(boost.getUpgradeSummary(1), "attack rate +20%");
    EXPECT_EQ(boost.getUpgradeSummary(2), "attack +50%");
    // Upgrade 3 has no stats and index 5 is past the last of the five; joining the two summaries
    // checks that both are empty.
    EXPECT_EQ(boost.getUpgradeSummary(3) + boost.getUpgradeSummary(5), "");
    // The words keep an order of their own, whatever the order of the keys in the entry.
    EXPECT_EQ(boost.getUpgradeSummary(4), "lift speed -50%, attack rate -10%");
}

} // namespace
} // namespace app
