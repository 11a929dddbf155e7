/*
 * Drives a clock by hand in fixed steps and checks its total, its last step and its scale factors
 * through pauses, easings and resets.
 */
#include "framework/time/Time.h"

#include <gmock/gmock.h>

namespace framework {
namespace {

TEST(TimeTest, EachStepUsesTheFactorsThatThePreviousOneReached) {
    Time clock(2);
    clock.resume();
    clock.setScale(1, 2);
    clock.scale(0, 0, 1);
    // The first factor falls by 0.25 an update, but only after that update has used it: 0.25 * 2 *
    // 1 = 0.5, then 0.25 * 2 * 0.75 = 0.375.
    for (const double step : {0.5, 0.375, 0.25, 0.125, 0.0}) {
        clock.update(0.25);
        EXPECT_DOUBLE_EQ(clock.deltaTime(), step);
    }
    EXPECT_DOUBLE_EQ(clock.time(), 1.25);
}

TEST(TimeTest, AnEasingFreezesWithTheClockAndEndsWithAnInstantScaleOrAReset) {
    Time clock(1);
    clock.scale(0, 0, 1);
    clock.update(0.5);
    EXPECT_EQ(clock.getScale(0), 1);

    clock.resume();
    clock.update(0.25);
    // A running easing overwrites a value set meanwhile: half of its second has passed, so the
    // factor becomes 0.5 and not 5.
    clock.setScale(0, 5);
    clock.update(0.25);
    EXPECT_EQ(clock.getScale(0), 0.5);

    clock.scale(0, 3);
    clock.update(0.25);
    EXPECT_EQ(clock.getScale(0), 3);

    clock.scale(0, 0, 1);
    clock.reset();
    clock.update(0.5);
    EXPECT_EQ(clock.time(), 0) << "a reset clock is paused";
    clock.resume();
    clock.update(0.5);
    EXPECT_EQ(clock.getScale(0), 1);
}

TEST(TimeTest, APausedClockKeepsItsTimeAndItsLastStep) {
    Time clock;
    clock.resume();
    clock.update(0.25);
    clock.pause();
    clock.update(0.5);
    EXPECT_EQ(clock.time(), 0.25);
    EXPECT_EQ(clock.deltaTime(), 0.25) << "the step of the last update that ran";
}

} // namespace
} // namespace framework
