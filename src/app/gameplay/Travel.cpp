/*
 * Turns the speed multiplier and direction into a velocity, from which each frame's scroll of the
 * walls and the distance to report are taken.
 */
#include "app/gameplay/Travel.h"

#include "app/stats/GameStatsManager.h"

namespace app {
namespace {

constexpr double BASE_ELEVATOR_VELOCITY_Y = -200;
constexpr double DISPATCH_POSITION_CHANGED_THRESHOLD_Y = 150;
constexpr double DEPARTURE_DISTANCE = 800;

} // namespace

void Travel::reset() {
    speedMultiplier_ = 0;
    unreported_ = {};
}

void Travel::rampSpeedTo(double multiplier, double seconds) {
    run_.clocks.scheduler.add(
        speedRamp_.reset(seconds).animate(platform::Property::of(speedMultiplier_), multiplier));
}

void Travel::processMotion(bool report) {
    const double dy = velocityY() * run_.clocks.timeScaled.deltaTime();
    // Distance adds up whichever way the car goes. The whole sum is sent and cleared: 140 held
    // plus 20 now reports 160, with nothing carried over.
    unreported_.dy += std::abs(dy);
    if (report && unreported_.dy >= DISPATCH_POSITION_CHANGED_THRESHOLD_Y) {
        GameStatsManager::instance().elevatorPositionChanged(unreported_);
        unreported_ = {};
    }

    Camera& camera = run_.field.camera();
    camera.setTargetY(CAMERA_OFFSET_Y + camera.shakeOffsetY());
    if (dy != 0) {
        // The walls move against the car: descending by 20 pixels scrolls them up by 20.
        run_.field.background().update(-dy);
    }
}

void Travel::depart(double seconds) {
    // A car at a standstill has velocity 0 and so leaves upwards.
    const double y = velocityY() > 0 ? DEPARTURE_DISTANCE : -DEPARTURE_DISTANCE;
    run_.clocks.scheduler.add(
        departure_.reset(run_.field.elevator(), seconds, platform::Transition::EASE_IN).moveTo(0, y));
}

double Travel::velocityY() const {
    return BASE_ELEVATOR_VELOCITY_Y * speedMultiplier_ * direction_;
}

} // namespace app
