#pragma once

#include "app/gameplay/PositionUpdateData.h"
#include "app/gameplay/RunContext.h"

namespace app {

/// The car's journey: its speed, the walls going by, and the distance that it reports.
class Travel {
public:
    explicit Travel(RunContext run) : run_(run) {}

    /// At a standstill, with nothing left to report.
    void reset();
    /// +1 is up, -1 down.
    void setDirection(int direction) { direction_ = direction; }
    double speedMultiplier() const { return speedMultiplier_; }
    void setSpeedMultiplier(double multiplier) { speedMultiplier_ = multiplier; }
    /// Replaces a ramp in progress.
    void rampSpeedTo(double multiplier, double seconds);

    /// One frame of travel. Without `report` the distance is held back for the next report.
    void processMotion(bool report);
    /// Sends the car off the screen, the way it is going.
    void depart(double seconds);

private:
    double velocityY() const;

    RunContext run_;
    int direction_ = -1;
    double speedMultiplier_ = 0;
    PositionUpdateData unreported_;
    platform::Tween speedRamp_;
    platform::Tween departure_;
};

} // namespace app
