/*
 * Tests the easing curves and how `TweenScheduler` drives tweens and delayed calls. Most tests
 * animate the fixture's `value` and pass steps to `valuesAfter`, which advances the scheduler by
 * each step in turn and notes the value after it. The later ones change or destroy the scheduler,
 * a tween or its target while a tween is under way.
 */
#include "platform/tween/Tween.h"

#include "platform/display/Quad.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

TEST(Easing, FollowsThePublishedCurves) {
    const struct {
        Transition transition;
        double ratio;
        double expected;
    } cases[] = {
        {Transition::LINEAR, 0.25, 0.25},
        {Transition::EASE_IN, 0.5, 0.125},
        {Transition::EASE_OUT, 0.5, 0.875},
        {Transition::EASE_OUT_BACK, 0.5, 1.0877},
        {Transition::EASE_OUT_ELASTIC, 0.15, 1.3536},
        {Transition::EASE_OUT_ELASTIC, 1, 1},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(ease(c.transition, c.ratio), c.expected, 1e-4);
    }
}

struct Tweens : testing::Test {
    std::vector<double> valuesAfter(std::initializer_list<double> steps) {
        std::vector<double> values;
        for (const double step : steps) {
            scheduler.advanceTime(step);
            values.push_back(value);
        }
        return values;
    }

    TweenScheduler scheduler;
    Tween tween;
    double value = 0;
};

TEST_F(Tweens, StartFromTheValueAtTheirFirstStepAfterTheDelay) {
    scheduler.add(tween.reset(1).delay(0.5).animate(Property::of(value), 20).onStart([&] { value = 10; }));
    // After 0.25 s the delay still runs. The next step ends 0.5 s past it, halfway from the 10 set
    // by `onStart` to 20, which gives 15.
    EXPECT_THAT(valuesAfter({0.25, 0.75, 5}), testing::ElementsAre(0, 15, 20));
    EXPECT_FALSE(scheduler.contains(tween));
}

TEST_F(Tweens, RepeatAndReverseAndCarryTimeOver) {
    std::string calls;
    tween.reset(1).animate(Property::of(value), 8).repeat(3).reverse();
    scheduler.add(tween.onRepeat([&] { calls += 'r'; }).onComplete([&] { calls += 'c'; }));
    // The steps end at 0.5, 1.25, 2.25 and 11.25 s. At 1.25 s the second run is a quarter of the
    // way back from 8, at 6; at 2.25 s the third is a quarter forward, at 2. Three runs make two
    // repeats and one completion.
    EXPECT_THAT(valuesAfter({0.5, 0.75, 1, 9}), testing::ElementsAre(4, 6, 2, 8));
    EXPECT_EQ(calls, "rrc");
}

TEST_F(Tweens, ASuccessorStartsWithTheNextAdvance) {
    Tween back;
    back.reset(1).animate(Property::of(value), 0);
    scheduler.add(tween.reset(1).animate(Property::of(value), 8).then(back));
    // The successor takes its start value, 8, when it begins, and a quarter of the way to 0 is 6.
    EXPECT_THAT(valuesAfter({1, 0.25}), testing::ElementsAre(8, 6));
}

TEST_F(Tweens, ATimerMayRestartItselfFromItsOwnCallback) {
    std::function<void()> tick = [&] {
        // Restarts the very tween whose callback is running. The captures are used again on the
        // next line, so they have to survive the restart.
        scheduler.delayCall(tween, 1, tick);
        ++value;
    };
    scheduler.delayCall(tween, 1, tick);
    EXPECT_THAT(valuesAfter({1, 0.5, 0.5}), testing::ElementsAre(1, 1, 2));
}

TEST_F(Tweens, ACallbackMayEmptyTheSchedulerOrDestroyItAndTheTween) {
    Tween late;
    scheduler.delayCall(tween, 1, [&] { scheduler.purge(); });
    scheduler.delayCall(late, 1, [] { FAIL() << "ran after the purge"; });
    scheduler.advanceTime(1);

    auto ownScheduler = std::make_unique<TweenScheduler>();
    auto ownTween = std::make_unique<Tween>();
    // Destroys both the tween and its scheduler in the middle of `advanceTime(3)`, with further
    // repeats due and `late` still waiting. Nothing more may run, and `late` must be left without
    // a scheduler.
    ownScheduler->add(ownTween->reset(1).repeat(Tween::FOREVER).onUpdate([&] {
        ownTween.reset();
        ownScheduler.reset();
    }));
    ownScheduler->add(late);
    ownScheduler->advanceTime(3);
    EXPECT_EQ(late.scheduler(), nullptr);
}

TEST_F(Tweens, OutliveTheirTarget) {
    auto quad = std::make_shared<Quad>(1, 1);
    scheduler.add(tween.reset(*quad, 1).moveTo(10, 20).fadeTo(0).onComplete([&] { value = 1; }));
    scheduler.advanceTime(0.5);
    EXPECT_EQ(quad->position(), (Point{5, 10}));
    // Half of the animation is still to come. It must finish without the quad and still call
    // `onComplete`.
    quad.reset();
    EXPECT_THAT(valuesAfter({0.5}), testing::ElementsAre(1));
}

} // namespace
} // namespace platform
