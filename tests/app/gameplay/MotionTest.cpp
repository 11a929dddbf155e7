/*
 * Checks the arc that leads from a start to a target at a given angle, and the placing, scaling
 * and shaking of the camera. Screen y grows downwards, so a rising speed is negative. The shake
 * tests give the camera a seeded generator, move time on by calling update() with seconds, and
 * then read the roll, the vertical offset and whether the end callback has run.
 */
#include "app/gameplay/Camera.h"
#include "app/gameplay/Trajectory.h"
#include "platform/core/Numbers.h"

#include <gmock/gmock.h>

namespace app {
namespace {

using platform::Point;

TEST(Trajectory, LeavesAtItsAngleAndPassesThroughItsTarget) {
    // The second target lies to the left of the start, x from -500 to -900, so the angle is
    // measured against the absolute horizontal speed.
    for (const Point target : {Point{-250, 19}, Point{-900, -100}}) {
        const Trajectory arc = Trajectory::through({-500, -150}, target, 0.8, 800);
        EXPECT_NEAR(std::atan2(-arc.velocity.y, std::abs(arc.velocity.x)), 0.8, 1e-9);
        EXPECT_NEAR(arc.at(arc.duration).x, target.x, 1e-9);
        EXPECT_NEAR(arc.at(arc.duration).y, target.y, 1e-9);
    }
}

TEST(Trajectory, AnArcOfNoWidthIsOverAtOnce) {
    EXPECT_EQ(Trajectory::through({70, 0}, {70, -265}, 1, 800).duration, 0);
}

TEST(Camera, ShowsItsTargetAtTheCentreOfTheScreen) {
    platform::Random random(1);
    Camera camera(random);
    camera.init(960, 1704, 1.5);
    camera.reset();
    camera.setTargetX(20);
    camera.setTargetY(-100);
    EXPECT_EQ(camera.harness()->localToGlobal({20, -100}), (Point{480, 852}));
    // Ten units right of the target are 15 pixels right of the centre at the base scale of 1.5:
    // 480 + 15 = 495.
    EXPECT_EQ(camera.harness()->localToGlobal({30, -100}), (Point{495, 852}));
}

TEST(Camera, ANewShakeTakesOverAndComesToRest) {
    platform::Random random(1);
    Camera camera(random);
    std::string completed;
    camera.shake(1, {}, [&] { completed += "first"; });
    camera.update(0.1);
    EXPECT_NE(camera.rotation(), 0);
    EXPECT_NE(camera.shakeOffsetY(), 0);

    camera.shake(1, {}, [&] { completed += "second"; });
    // At 1.9 s the second shake cannot have ended, and at 1.9 + 2.1 = 4 s it must have. The
    // callback of the shake it replaced never runs.
    camera.update(1.9);
    EXPECT_EQ(completed, "");
    camera.update(2.1);
    EXPECT_EQ(completed, "second");
    EXPECT_EQ(camera.rotation(), 0);
    EXPECT_EQ(camera.shakeOffsetY(), 0);
}

TEST(Camera, AShakeDrawsOnceAndSwingsLessAndLessForTwoToFourSeconds) {
    for (const std::uint64_t seed : {1u, 2u, 3u}) {
        for (const double strength : {0.0, 1.0, 2.0}) {
            platform::Random random(seed);
            // A second generator with the same seed foretells the one draw that sets the size,
            // speed and length of the shake.
            const double draw = platform::Random(seed).next();
            Camera camera(random);
            bool completed = false;
            camera.shake(strength, {}, [&] { completed = true; });

            // Both swings start from rest at half a turn and die away like sin(x) / x.
            const double roll =
                strength * (platform::PI / 40 + draw * (platform::PI / 30 - platform::PI / 40));
            const double bob = strength * (30 + 5 * draw);
            double time = 0;
            for (const double step : {0.05, 0.1, 0.35}) {
                camera.update(step);
                time += step;
                const double rollAngle = platform::PI + (15 + 3 * draw) * time;
                const double bobAngle = platform::PI + (27 + 6 * draw) * time;
                EXPECT_NEAR(camera.rotation(), roll * std::sin(rollAngle) / rollAngle, 1e-9) << "at " << time;
                EXPECT_NEAR(camera.shakeOffsetY(), bob * std::sin(bobAngle) / bobAngle, 1e-9)
                    << "at " << time;
            }
            const double duration = 2 + 2 * draw;
            // The three steps have used 0.5 s. This one stops 0.01 s short of the end, and the
            // next goes 0.01 s past it.
            camera.update(duration - time - 0.01);
            EXPECT_FALSE(completed) << "a shake lasts 2 s and 2 s more the stronger its draw";
            camera.update(0.02);
            EXPECT_TRUE(completed);
        }
    }
}

TEST(Camera, AResetStopsTheShakeWithoutItsEndAndAScaleIsAFactorOfTheBase) {
    platform::Random random(1);
    Camera camera(random);
    camera.init(960, 1704, 1.5);
    bool completed = false;
    camera.shake(1, {}, [&] { completed = true; });
    camera.update(0.1);
    camera.reset();
    // Five seconds outlast the longest shake, so one that was still running would have called back
    // by now.
    camera.update(5);
    EXPECT_FALSE(completed);
    EXPECT_EQ(std::pair(camera.rotation(), camera.shakeOffsetY()), std::pair(0.0, 0.0));

    camera.setScaleX(2);
    EXPECT_EQ(std::pair(camera.scaleX(), camera.harness()->scaleX()), std::pair(3.0, 3.0));
}

} // namespace
} // namespace app
