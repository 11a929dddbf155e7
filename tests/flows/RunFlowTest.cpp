/*
 * Plays whole runs on a headless host and checks their timing, rules and clean-up. A test fills in
 * setup, or boots first and changes the live managers, and then startRun puts the party into a
 * level. From there a bot fights, or merely watches when given WATCHING, while the test reads
 * gameplay(), levels(), the heroes and the stored save. Times are those of the run clock, which
 * stands still while the run is covered. Several conditions handed to playUntil do work besides
 * waiting: they heal, strike or record at each look.
 */
#include "app/gameplay/Camera.h"
#include "app/gameplay/Elevator.h"
#include "app/gameplay/background/Background.h"
#include "app/hud/FeedbackSystem.h"
#include "app/powerups/PowerUpManager.h"
#include "app/stats/GameStatsManager.h"
#include "framework/core/TextManager.h"
#include "platform/data/Format.h"
#include "platform/headless/HeadlessHost.h"
#include "support/RunTest.h"

namespace app {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;
using testing::Not;

// One frame at 30 frames a second, about 0.033 s. Timing checks allow one or two of these, because
// a change can be noticed no sooner than the frame that shows it.
constexpr double FRAME = 1.0 / 30;
constexpr int ENDLESS_LEVEL = 2;

class RunFlow : public RunTest {
protected:
    // Puts the whole party back to full health. Called from a waiting condition it runs again at
    // each look, so the heroes outlast a long wait in which the bot may not defend them.
    static void healParty() {
        for (Character* member : gameplay().playerCharacters()) {
            member->setHealth(member->totalHealth());
        }
    }

    /// The lump that a tremor of the shaft drops behind the car, while it falls.
    static const platform::DisplayObject* debris() {
        // The harness's first child is taken for the layer behind the car, and that layer's first
        // child for the lump. An empty harness, a first child that is no container and an empty
        // layer all give null, which callers read as no debris.
        const auto& layers = gameplay().camera().harness()->children();
        const auto* back =
            layers.empty() ? nullptr : dynamic_cast<const platform::Container*>(layers.front().get());
        return back && back->numChildren() > 0 ? back->children().front().get() : nullptr;
    }

    // Asks for the menu and then waits until it is the current state. The tests that check what a
    // left run hands back, or that start another one, need the change to be complete first.
    void quitToMainMenu() {
        Game::states().setState(GAME_STATE_MAIN_MENU);
        player->waitForState(GAME_STATE_MAIN_MENU);
    }
};

// Follows the whole path from an empty store to a win. The run has to take 60 to 150 s of its own
// clock, and the level has to be marked completed in the save that was written, not just in
// memory.
TEST_F(RunFlow, ANewPlayerWinsTheFirstLevelByTouch) {
    setup.save = nullptr;
    startRun(0, {.touch = true});
    EXPECT_TRUE(bot->playToEnd());
    EXPECT_THAT(runClock(), AllOf(Ge(60), Le(150)));
    EXPECT_EQ(player->storedSave()["levels"]["levels"][0]["completed"], true);
    EXPECT_NE(
        findEnemy([](const Character& enemy) { return enemy.behaviorType() == BEHAVIOR_TYPE_ENEMY_BOSS; }),
        nullptr)
        << "the last boss stays where it fell";
}

TEST_F(RunFlow, HoldingEveryLaneRunsOutOfStaminaAndLoses) {
    startRun(0, {.style = BotSettings::Style::HOLDING_ALL});
    // The front blasts at 1.5 s and takes 4 s to fall away, so it is gone at about 5.5 s. Looking
    // just after 5.4 s catches the end of the opening, when stamina must still be exactly 1
    // although each lane has been held.
    bot->playUntil("the front to be gone", [] { return runClock() > 5.4; });
    EXPECT_EQ(gameplay().stamina(), 1) << "attacks are free during the opening";

    playUntilAHeroFalls();
    EXPECT_LT(gameplay().stamina(), 0.1);
    const double fellAt = runClock();
    EXPECT_FALSE(bot->playToEnd());
    // Both the fall and the end are seen at a frame, hence two frames of slack: a hero that falls
    // at 40 s must lose the level between 39.93 + 4 and 40.07 + 4 s.
    EXPECT_NEAR(runClock() - fellAt, 4, 2 * FRAME);
    EXPECT_FALSE(levels().level(0)->completed());
}

TEST_F(RunFlow, ARezKitRevivesThePartyOnceAndTheFightWaitsForIt) {
    // Booting comes before startRun here because the kit's stock is set on the live manager, which
    // has to exist by then.
    boot();
    gameplay().rezkits()[0].consumableQuantity = 1;
    const RezKit kit = gameplay().rezkits()[0];
    startRun(0, WATCHING);
    playUntilAHeroFalls();
    const auto& party = gameplay().playerCharacters();
    Character& fallen = **std::find_if(party.begin(), party.end(), [](auto* h) { return h->health() == 0; });

    // In the losing test above the level ends 4 s after the fall. Here the kit's button must still
    // be there to tap after 5 s, so the offer of a kit holds the end back.
    bot->play(5);
    player->tap("rezkitUseButton");
    bot->play(0.8 + kit.gracePeriod);
    EXPECT_FALSE(gameplay().hasRezKit());
    // Compared for equality, so neither a blow nor recovery may have touched the fallen hero since
    // the revival. The others need to reach at least the secondary share, as they may have had
    // more health than that already.
    EXPECT_DOUBLE_EQ(fallen.healthRatio(), kit.primaryCharacterHealth);
    for (const Character* member : party) {
        EXPECT_GE(member->healthRatio(), kit.secondaryCharacterHealth);
    }

    bot->change({});
    bot->playUntil(
        "the fallen hero to strike", [&] { return fallen.currentAttack() != nullptr; }, 2);
    bot->change(WATCHING);
    playUntilAHeroFalls();
    // The one kit is spent, so the second fall is answered with the dismiss button, which must
    // lead to the level's end. The stock of 0 is then read from the stored save.
    player->tapInto("rezkitDismissButton", GAME_STATE_LEVEL_END);
    EXPECT_EQ(player->storedSave()["gameplay"]["rezkits"][0]["quantity"], 0);
}

TEST_F(RunFlow, NothingArrivesAndNoEnemyStrikesWhileThePartyIsDownOrBeingRevived) {
    boot();
    gameplay().rezkits()[0].consumableQuantity = 1;
    const RezKit kit = gameplay().rezkits()[0];
    startRun(0, WATCHING);
    Character& enemy = playUntilLanded(BEHAVIOR_TYPE_ENEMY_NORMAL);
    // Leaves the hero who faces the landed enemy a thousandth of a point of health, so that the
    // next blow in that lane fells it and the test need not wait for a long fight.
    hero(enemy.positionSlot()->queueId).setHealth(1e-3);
    playUntilAHeroFalls();

    // A swing that is under way while the party is down must come to nothing as well.
    player->waitUntil(
        "the enemy to stand idle",
        [&] {
            return enemy.animationState() == ANIM_STATE_IDLE_STAND ||
                   enemy.animationState() == ANIM_STATE_IDLE_CROUCH;
        },
        2);
    platform::Random chance(1);
    // Starts a swing by hand: the attack is set first, then its trigger plays the animation. The
    // fixed seed above makes the same attack come up each time.
    enemy.setCurrentAttack(
        enemy.data().pickAttack(enemy.positionSlot()->queueId == QUEUE_CENTER ? 1 : 0, chance));
    enemy.triggerAnimation(enemy.currentAttack()->trigger);

    int falls = 0;
    // Subscribed after the first fall, so the count covers further falls alone and has to stay at
    // 0.
    const auto falling = gameplay().on(EVENT_PLAYER_DIED, [&] { ++falls; });
    // Plays for the given seconds and checks at each look that no enemy arrives or attacks, no
    // hero loses health or falls, and no tremor starts. The picture to compare with is taken when
    // it is called, so each phase is measured from its own beginning.
    const auto stillness = [&](std::string_view phase, double seconds) {
        std::map<const Character*, double> enemies;
        for (const auto& queue : gameplay().enemyQueues()) {
            for (const Character* member : queue) {
                enemies[member] = member->lastAttackTime();
            }
        }
        PerLane<double> health;
        for (int lane = 0; lane < QUEUE_COUNT; ++lane) {
            health[lane] = hero(lane).health();
        }
        const double end = runClock() + seconds;
        std::optional<double> debrisY = debris() ? std::optional(debris()->y()) : std::nullopt;
        bot->playUntil(phase, [&] {
            const platform::DisplayObject* lump = debris();
            // A falling lump's y grows, so a lump where there was none, or one higher up than at
            // the last look, means a new tremor. Going from 100 to 140 is fine; going from 180 to
            // -700 is reported. A lump already falling when the phase begins is allowed.
            EXPECT_FALSE(lump && (!debrisY || lump->y() < *debrisY))
                << "no shaft shake starts during " << phase;
            debrisY = lump ? std::optional(lump->y()) : std::nullopt;
            for (const auto& queue : gameplay().enemyQueues()) {
                for (const Character* member : queue) {
                    // The subscript in the next check adds a missing enemy with a time of 0, so a
                    // newcomer is reported here at its first look and is known from then on.
                    EXPECT_TRUE(enemies.contains(member)) << "nothing arrives during " << phase;
                    EXPECT_EQ(enemies[member], member->lastAttackTime())
                        << "no enemy attacks during " << phase;
                }
            }
            for (int lane = 0; lane < QUEUE_COUNT; ++lane) {
                EXPECT_GE(hero(lane).health(), health[lane]) << "no hero is struck during " << phase;
                // Raises the bar to the health just seen. A blow during the revival is then
                // noticed even if the hero still has more than it had when the phase began.
                health[lane] = hero(lane).health();
            }
            EXPECT_EQ(falls, 0) << "no blow fells a hero again during " << phase;
            return runClock() >= end;
        });
    };
    stillness("the countdown", 3.5);
    // Lowered beforehand, so that the refill to 1 that is checked after the revival has something
    // to show.
    gameplay().setStamina(0.2);
    player->tap("rezkitUseButton");
    // Stops two frames before the time is up, so that a blow dealt as the grace runs out does not
    // count against it.
    stillness("the revival and its grace", 0.9 + kit.gracePeriod - 2 * FRAME);
    EXPECT_EQ(gameplay().stamina(), 1) << "a rez kit refills stamina";

    std::size_t enemies = 0;
    for (const auto& queue : gameplay().enemyQueues()) {
        enemies += queue.size();
    }
    bot->playUntil(
        "the fight to come back",
        [&] {
            std::size_t now = 0;
            for (const auto& queue : gameplay().enemyQueues()) {
                now += queue.size();
            }
            // Either sign will do: more enemies in the queues than before, or an attack within the
            // last second by the enemy whose swing came to nothing.
            return now > enemies || enemy.lastAttackTime() > runClock() - 1;
        },
        5);
}

TEST_F(RunFlow, TheFrontBlastsAfterOneAndAHalfSecondsTheControlsFollowTwoSecondsLater) {
    startRun(0, WATCHING);
    std::optional<double> blast, controls, frontGone;
    std::vector<std::pair<double, double>> reports;
    double distance = 0;
    bot->playUntil("ten seconds", [&] {
        const double now = runClock();
        const bool breaking = gameplay().elevator().breaking();
        if (!blast && breaking) {
            blast = now;
        }
        // Asked for after the blast alone. The front is not breaking before the blast either, and
        // that would pass for its being gone.
        if (blast && !frontGone && !breaking) {
            frontGone = now;
        }
        if (!controls && player->find("attackButton1")) {
            controls = now;
        }
        // The distance grows in steps, so each change is stored as one report: when it came and by
        // how many pixels.
        if (const double travelled = GameStatsManager::instance().runDistance(); travelled != distance) {
            reports.emplace_back(now, travelled - distance);
            distance = travelled;
        }
        return now >= 10;
    });
    ASSERT_TRUE(blast && controls && frontGone);
    EXPECT_EQ(hero(QUEUE_LEFT).animationState(), ANIM_STATE_IDLE_STAND);
    EXPECT_EQ(hero(QUEUE_CENTER).animationState(), ANIM_STATE_IDLE_UP)
        << "the hero on the roof stands ready to strike up";
    EXPECT_EQ(hero(QUEUE_RIGHT).animationState(), ANIM_STATE_IDLE_STAND);
    EXPECT_NEAR(*blast, 1.5, FRAME) << "the front blasts 1.5 s into the run";
    EXPECT_NEAR(*controls, 3.5, FRAME) << "the controls show 2 s after the blast";
    EXPECT_NEAR(*frontGone, 5.5, FRAME) << "the front takes 4 s to fall away";

    // At full speed the car goes 200 px a second, reported in chunks of 150 px at least.
    std::erase_if(reports, [](const auto& report) { return report.first < 3; });
    // The seven seconds that remain hold about nine reports, 7 / 0.75, so this makes sure that the
    // loop below has something to compare.
    ASSERT_GT(reports.size(), 5u);
    for (std::size_t i = 1; i < reports.size(); ++i) {
        // At 200 px a second, 150 px take 0.75 s. The report waits for the next frame, which adds
        // up to 200 / 30, about 6.7 px, so a chunk lies between 150 and 156.7 px. The 1e-9 is room
        // for rounding.
        EXPECT_THAT(reports[i].first - reports[i - 1].first, AllOf(Ge(0.75 - 1e-9), Le(0.75 + FRAME)))
            << "travel is reported about every 0.75 s";
        EXPECT_THAT(reports[i].second, AllOf(Ge(150), Le(150 + 200 * FRAME))) << "in chunks of 150 px";
    }
}

TEST_F(RunFlow, OnlyTheFirstRunOfAnAppOffTheBrowserStandsStillForThirtyFrames) {
    struct Case {
        Build build;
        int firstRun;
    };
    for (const auto& [build, firstRun] : {Case{Build::GOOGLE_PLAY, 30}, {Build::BROWSER, 0}}) {
        setup.build = build;
        boot();
        for (const int expected : {firstRun, 0}) {
            startRun(0, WATCHING);
            int frames = 0;
            // The limit of 100 keeps a clock that does not start from holding the test up for
            // good.
            while (runClock() == 0 && frames <= 100) {
                player->step();
                ++frames;
            }
            // The loop also counts the step that moves the clock, so 30 still frames make 31 steps
            // and one is taken off.
            EXPECT_EQ(frames - 1, expected)
                << "frames before the one that starts the clock, build " << static_cast<int>(build);
            quitToMainMenu();
        }
    }
}

TEST_F(RunFlow, ACompletedLevelCelebratesForFourSecondsWhileTheCarLeavesTheWayItWasGoing) {
    struct Case {
        int level;
        double exitY;
    };
    // A positive y is down the screen: level 0 must take the car out at the bottom, level 4 at the
    // top.
    for (const auto& [levelId, exitY] : {Case{0, 800}, {4, -800}}) {
        boot();
        startRun(levelId, WATCHING);
        const Level& level = *levels().level(levelId);
        const int last = static_cast<int>(level.wavesData().size()) - 1;
        // Jumps straight to the last wave, whose index is one less than the number of waves, with
        // a scenario that is valid for that wave.
        levels().setupStart(levelId, last, levels().getValidRandomScenarioId(level.wavesData()[last]));
        std::optional<double> completedAt;
        int reason = -1;
        const auto completing = levels().on(EVENT_LEVEL_COMPLETE, [&] { completedAt = runClock(); });
        const auto ending = gameplay().on(EVENT_LEVEL_ENDED, [&](int why) { reason = why; });
        bot->playUntil("the last wave to be cleared", [&] {
            healParty();
            // Fells one landed enemy at each look with a blow as large as its health, since the
            // bot only watches.
            if (Character* enemy =
                    findEnemy([](const Character& e) { return e.ready() && e.health() > 0; })) {
                gameplay().attackEnemy(*enemy, enemy->health());
            }
            return completedAt.has_value();
        });
        const platform::DisplayObject& car = gameplay().elevator();
        bot->playUntil(
            "half of the celebration", [&] { return runClock() >= *completedAt + 2; }, 3);
        // The product is positive when both have the same sign: -120 * -800 is, 120 * -800 is not.
        EXPECT_GT(car.y() * exitY, 0) << "the car leaves the way that the level goes, level " << levelId;
        // Half of the 4 s have gone by. At an even speed the car would have covered half of its
        // 800 px, so less than 350 shows that it is still speeding up.
        EXPECT_LT(std::abs(car.y()), 350) << "the car picks up speed as it leaves";
        bot->playUntil(
            "the level's end", [&] { return reason != -1; }, 3);
        EXPECT_NEAR(runClock() - *completedAt, 4, FRAME) << "the celebration lasts 4 s";
        EXPECT_EQ(reason, LEVEL_END_REASON_LEVEL_COMPLETE);
        EXPECT_EQ(car.y(), exitY) << "the car leaves by 800 px, level " << levelId;
        EXPECT_GT(GameStatsManager::instance().runDistance(), 0)
            << "travel counts either way, level " << levelId;
    }
}

TEST_F(RunFlow, ABossHopsToAnotherLaneAfterTwoAttacks) {
    startRun(0);
    Character& boss = playUntilLanded(BEHAVIOR_TYPE_ENEMY_BOSS);
    // A million points keep the boss alive under the bot's blows for as long as the hops take.
    boss.setTotalHealth(1e6);
    boss.setHealth(1e6);
    std::set<int> visited;
    constexpr int HOPS_ALLOWED = 12;
    // Which lane comes next is left to the game, so the number of hops is open. The cap turns a
    // boss that keeps to two lanes into a failure instead of an endless loop.
    for (int hops = 0; visited.size() < QUEUE_COUNT; ++hops) {
        ASSERT_LT(hops, HOPS_ALLOWED)
            << "the boss hopped " << hops << " times and stood in only " << visited.size() << " lanes";
        // The slot is held on to before the hop, because positionSlot() names the new one as soon
        // as the boss is on its way.
        const PositionSlot& left = *boss.positionSlot();
        visited.insert(left.queueId);
        int attacks = 0;
        bot->playUntil(
            "the hop",
            [&] {
                healParty();
                // Keeps the highest count seen while waiting, so the check does not hang on what
                // the count is at the very frame of the take-off.
                attacks = std::max(attacks, boss.lastQueueAttacks());
                return !boss.ready();
            },
            30);
        EXPECT_EQ(attacks, 2);
        EXPECT_TRUE(left.occupied) << "until it takes off";
        EXPECT_NE(boss.positionSlot()->queueId, left.queueId);

        bot->playUntil(
            "the landing", [&] { return boss.ready(); }, 5);
        EXPECT_EQ(boss.sprite()->position(), standingPoint(boss, *boss.positionSlot()));
        bot->play(0.5);
        EXPECT_EQ(boss.sprite()->scaleX(), boss.positionSlot()->orientation);
    }
}

TEST_F(RunFlow, AnEndlessLevelRepeatsItsLastWavesInFourScenariosAtMost) {
    startRun(ENDLESS_LEVEL, WATCHING);
    std::vector<std::string> messages;
    const auto showing = FeedbackSystem::instance().on(
        EVENT_MESSAGE_SHOWN, [&](const FeedbackMessage& shown) { messages.push_back(shown.message); });
    std::vector<int> indexes;
    std::set<int> scenarios;
    int number = 0;
    const auto listening = levels().on(EVENT_WAVE_STARTED, [&](const WaveStartedData& data) {
        indexes.push_back(levels().waveIndex());
        scenarios.insert(data.scenarioId);
        number = data.waveNumber;
    });
    bot->playUntil("wave 16", [&] {
        if (Character* enemy = findEnemy(&Character::ready)) {
            gameplay().attackEnemy(*enemy, enemy->health());
        }
        return number == 16;
    });
    // Skips the entries of the first ten waves and looks at waves 11 to 16. Index 11 is the last
    // wave there is; after it the indexes 9, 10 and 11 come round again.
    EXPECT_THAT(std::vector(indexes.begin() + 10, indexes.end()), ElementsAre(10, 11, 9, 10, 11, 9));
    EXPECT_EQ(levels().validScenarios().size(), 4u);
    EXPECT_THAT(scenarios, testing::IsSubsetOf(levels().validScenarios()));
    EXPECT_GT(scenarios.size(), 1u);
    EXPECT_THAT(messages, Not(Contains(framework::TextManager::instance().getText("gameplay.t0310"))))
        << "an endless level never announces a final wave";
}

TEST_F(RunFlow, StartAheadsAreSpentAndStartFurtherOnButNeverPastTheLastWave) {
    boot();
    std::vector<StartAhead>& kinds = gameplay().startAheads();
    kinds[0] = {0, 5, 2, 2};
    kinds[1] = {1, 10, 99, 1};
    // The first run spends one of each kind: 5 + 10 floors, and 2 + 99 waves held to the last
    // index, 5. The second has just the first kind left, 5 floors and 2 waves. The third has none
    // and starts at the beginning.
    for (const auto& [floor, waveIndex] : {std::pair(-15, 5), {-5, 2}, {0, 0}}) {
        startRun(0);
        EXPECT_EQ(gameplay().background().floorOf(2), floor);
        EXPECT_EQ(levels().waveIndex(), waveIndex);
        quitToMainMenu();
    }
}

TEST_F(RunFlow, TheSameSeedAndInputGiveTheSameRun) {
    const auto record = [this](std::uint64_t seed) {
        // The seed goes into setup before the boot, so each recording starts a fresh game from it.
        setup.seed = seed;
        boot();
        startRun(1);
        bot->play(30);
        std::vector<double> picture;
        // Four numbers for each showing object, in the order of the walk. Comparing the lists for
        // equality therefore also notices an object more or less, or a changed order. Seed 8 has
        // to differ, or the picture would prove nothing.
        player->forEachShowing([&](platform::DisplayObject& object) {
            picture.insert(picture.end(), {object.x(), object.y(), object.rotation(), object.scaleX()});
        });
        return picture;
    };
    const std::vector<double> first = record(7);
    EXPECT_EQ(record(7), first);
    EXPECT_NE(record(8), first);
}

TEST_F(RunFlow, EveryPoolIsFullAgainWheneverARunIsLeft) {
    // Leaves the run at several stages: 0.1 s is before the front blasts, and 6 s is just after it
    // has fallen away.
    for (const double seconds : {0.1, 6.0, 9.5, 14.0, 21.0}) {
        startRun(1);
        // The heroes are on loan when the run has started and so are missing from the pools'
        // count, one for each lane. Back in the menu the pools must hold them again.
        const int actors = gameplay().characterPools().getTotalCharacterInstances() + QUEUE_COUNT;
        bot->play(seconds);
        quitToMainMenu();
        EXPECT_EQ(gameplay().characterPools().getTotalCharacterInstances(), actors);
        EXPECT_EQ(gameplay().characterPools().loanCount(), 0);
    }
}

TEST_F(RunFlow, ARunLeftInTheThickOfItLeavesNothingRunningForTheNext) {
    setup.save["powerUps"]["powerUps"] = {{{"id", POWER_UP_HASTE_BOOST}, {"consumableQuantity", 1}}};
    startRun(0, WATCHING);
    player->reach("attackButton1");
    platform::RecordingMixer& mixer = player->host().mixer();
    // Marks where the run's later sounds begin in the mixer's list, so that anyPlaying looks at
    // the boost and what follows it, not at sounds from earlier on.
    const std::size_t before = mixer.plays().size();
    player->tap(platform::format("powerUp%s", POWER_UP_HASTE_BOOST));
    FeedbackSystem::instance().addMessage("on screen");
    player->step();
    // Left pressed while the run is quit, so that the lane has to be let go by the clean-up and
    // not by the key. It is released before the next run starts.
    player->host().key(platform::KEY_LEFT, true);
    const PowerUp& boost = *PowerUpManager::instance().getPowerUp(POWER_UP_HASTE_BOOST);
    ASSERT_TRUE(boost.enabled());
    ASSERT_NE(FeedbackSystem::instance().currentMessage(), nullptr);
    const auto anyPlaying = [&] {
        const auto& plays = mixer.plays();
        return std::any_of(plays.begin() + static_cast<std::ptrdiff_t>(before), plays.end(),
                           [&](const auto& play) { return mixer.isPlaying(play.voice); });
    };
    ASSERT_TRUE(anyPlaying()) << "the boost's sound is still playing";

    quitToMainMenu();
    EXPECT_FALSE(anyPlaying()) << "a sound of the run plays on over the menu";
    EXPECT_FALSE(boost.enabled());
    EXPECT_EQ(FeedbackSystem::instance().currentMessage(), nullptr);
    EXPECT_THAT(gameplay().activeActionButtons(), ElementsAre(-1, -1, -1));

    player->host().key(platform::KEY_LEFT, false);
    startRun(0, WATCHING);
    EXPECT_EQ(gameplay().timeScaled().getScale(BOOST_TIME_SCALE_ID), 1)
        << "the next run goes at its own pace";
}

TEST_F(RunFlow, AWaveStillEndsWhenItsEnemiesHaveNoActors) {
    startRun(0, WATCHING);
    // Keeps the pools 0, 1 and 2 and drops the rest, so the waves' enemies have none to come from.
    // The bot merely watches, so a win shows that each wave ended by itself.
    gameplay().characterPools().disposeCharacterPoolsExcept({0, 1, 2});
    EXPECT_TRUE(bot->playToEnd());
}

TEST_F(RunFlow, AnEnemyThatFindsNoFreeSlotComesLater) {
    constexpr int CROWDED_WAVE = 4;
    startRun(0, WATCHING);
    levels().setupStart(0, CROWDED_WAVE, 0);
    int toKill = 0;
    // Adds up the enemies of scenario 0, the one chosen above. Each kill takes one off, so the
    // count tells how many are still to come.
    for (const auto& [id, quantity] : levels().level(0)->wavesData()[CROWDED_WAVE].enemies.at(0)) {
        toKill += quantity;
    }

    // The slots of the dead stay taken until long after the last enemy was due.
    std::set<PositionSlot*> slots;
    const auto killArrivals = [&] {
        if (Character* enemy = findEnemy(&Character::ready)) {
            slots.insert(enemy->positionSlot());
            gameplay().attackEnemy(*enemy, enemy->health());
            --toKill;
        }
    };
    const auto setOccupied = [&](bool occupied) {
        for (PositionSlot* slot : slots) {
            slot->occupied = occupied;
        }
    };
    bot->playUntil("a minute", [&] {
        killArrivals();
        // Set again at each look, because the slot of an enemy that has just been felled joins the
        // set and must not be freed when its body goes.
        setOccupied(true);
        return runClock() > 60;
    });
    // The minute must have left someone waiting, with the wave still open; otherwise the slots
    // were never short and the rest would prove nothing.
    ASSERT_GT(toKill, 0);
    ASSERT_EQ(levels().waveIndex(), CROWDED_WAVE);

    setOccupied(false);
    bot->playUntil("the next wave", [&] {
        killArrivals();
        return levels().waveIndex() > CROWDED_WAVE;
    });
    // Exactly 0: the enemies that had to wait all came, and none came twice.
    EXPECT_EQ(toKill, 0);
}

TEST_F(RunFlow, CoveringTheRunFreezesItAndReleasesTheLanes) {
    startRun(0, WATCHING);
    bot->play(6);
    player->host().key(platform::KEY_LEFT, true);
    player->hold("attackButton2");
    player->pressBack();
    player->waitForState(GAME_STATE_INGAME_MENU);
    const double pausedAt = runClock();
    // The key and the finger are let go while the menu covers the run, so the lanes must not still
    // be held when the run comes back.
    player->host().key(platform::KEY_LEFT, false);
    player->release();

    player->pressBack();
    player->waitForState(GAME_STATE_GAMEPLAY);
    EXPECT_EQ(runClock(), pausedAt) << "until the countdown is over";
    player->run(2);
    EXPECT_GT(runClock(), pausedAt);
    EXPECT_THAT(gameplay().activeActionButtons(), ElementsAre(-1, -1, -1));
}

TEST_F(RunFlow, LoadingFreesThePoolsThatTheNextRunDoesNotNeed) {
    startRun(0);
    quitToMainMenu();
    startRun(1);
    const CharacterPools& pools = gameplay().characterPools();
    // Pool 20 must be gone after the change from level 0 to level 1, while 40 is there for the new
    // run and 0 is kept.
    EXPECT_FALSE(pools.has(20));
    EXPECT_TRUE(pools.has(40));
    EXPECT_TRUE(pools.has(0));
}

TEST_F(RunFlow, TheBrowserBuildRestartsInPlace) {
    setup.build = Build::BROWSER;
    startRun(ENDLESS_LEVEL, WATCHING);
    // The result is left unused: the restart has to work however the run ended.
    bot->playToEnd();
    Game::states().setState(GAME_STATE_GAMEPLAY, {{"restart", true}});
    player->run(1);
    EXPECT_NEAR(runClock(), 1, FRAME);
    EXPECT_EQ(levels().waveIndex(), 0);
    // One loan for each hero and no more, so no enemy of the old run is left over.
    EXPECT_EQ(gameplay().characterPools().loanCount(), QUEUE_COUNT);
    EXPECT_EQ(hero(QUEUE_LEFT).healthRatio(), 1);
}

TEST_F(RunFlow, TheBrowserBuildPlaysAWonLevelAgainRatherThanOneThatIsNotLoaded) {
    setup.build = Build::BROWSER;
    setup.save = {{"tutorial", {{"enabled", false}}}};
    startRun(0);
    ASSERT_TRUE(bot->playToEnd());
    // Winning moves the choice on to level 1, which makes the case: the button must then start
    // level 0 again and set the choice back to it.
    ASSERT_EQ(Game::instance().chosenLevelId(), 1);
    player->tapInto("centerButton", GAME_STATE_GAMEPLAY);
    EXPECT_EQ(levels().currentLevel()->id(), 0);
    EXPECT_EQ(Game::instance().chosenLevelId(), 0);
}

} // namespace
} // namespace app
