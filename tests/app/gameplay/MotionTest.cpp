#include "app/gameplay/Camera.h"
#include "app/gameplay/Trajectory.h"

#include <gmock/gmock.h>

namespace app {
namespace {

using platform::Point;

TEST(Trajectory, LeavesAtItsAngleAndPassesThroughItsTarget) {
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
    camera.update(1.9);
    EXPECT_EQ(completed, "");
    camera.update(2.1);
    EXPECT_EQ(completed, "second");
    EXPECT_EQ(camera.rotation(), 0);
    EXPECT_EQ(camera.shakeOffsetY(), 0);
}

} // namespace
} // namespace app
