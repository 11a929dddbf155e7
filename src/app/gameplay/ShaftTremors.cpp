/*
 * Times the tremors on the run's clock and carries them out: the view shakes, a rumble plays and
 * one shared debris image drops past the camera. Nothing is due until begin sets the first time;
 * update then fires and reschedules, while shake can also be called directly and leaves the
 * schedule alone.
 */
#include "app/gameplay/ShaftTremors.h"

#include "platform/core/Numbers.h"
#include "platform/display/TextureAtlas.h"

namespace app {
namespace {

constexpr double MIN_SHAKE_CAMERA_INTERVAL = 8;
constexpr double MAX_SHAKE_CAMERA_INTERVAL = 10;
constexpr double MIN_STRENGTH = 0.2;
constexpr double MAX_STRENGTH = 1;

constexpr double DEBRIS_SPREAD_X = 300;
/// From the camera's target.
constexpr double DEBRIS_START_Y = -1500;
constexpr double DEBRIS_END_Y = 2000;
constexpr double DEBRIS_DELAY_SECONDS = 1;
constexpr double DEBRIS_FALL_SECONDS = 3;

} // namespace

ShaftTremors::ShaftTremors(RunContext run)
    : run_(run), soundIds_(RunSounds::idsOf({"shaft_shake_0", "shaft_shake_1", "shaft_shake_2"})),
      debris_(std::make_shared<platform::Image>(run.atlas.getTexture("debris_0"))) {}

// The image is taken down by hand, because a fall cut short does not reach the callback that
// removes it.
void ShaftTremors::reset() {
    nextTime_.reset();
    fall_.unschedule();
    debris_->removeFromParent();
}

void ShaftTremors::begin() {
    nextTime_ = run_.clocks.now() + nextInterval();
}

void ShaftTremors::update() {
    if (nextTime_ && run_.clocks.now() >= *nextTime_) {
        // The next time counts from the one that was due, not from now, so a late frame does not
        // push back later tremors.
        shake(run_.random.between(MIN_STRENGTH, MAX_STRENGTH));
        *nextTime_ += nextInterval();
    }
}

void ShaftTremors::shake(double strength) {
    // One draw, so that each third of the shaft has a rumble of its own.
    const double draw = run_.random.next();
    // Read once, so the fall keeps its path of 3500 pixels even if the camera's target moves
    // meanwhile.
    const double viewY = run_.field.camera().targetY();
    run_.field.backLayer().addChild(debris_);
    debris_->setPosition(std::lerp(-DEBRIS_SPREAD_X, DEBRIS_SPREAD_X, draw), viewY + DEBRIS_START_Y);
    debris_->setRotation(2 * platform::PI * draw);
    run_.clocks.scheduler.add(fall_.reset(*debris_, DEBRIS_FALL_SECONDS)
                                  .delay(DEBRIS_DELAY_SECONDS)
                                  .moveYTo(viewY + DEBRIS_END_Y)
                                  .onComplete([this] { debris_->removeFromParent(); }));
    run_.field.shake(strength);
    // The draw must stay below 1, or the index would pass the last sound. A draw of 0.5 gives x 0,
    // half a turn and sound 1.
    run_.sounds.play(soundIds_[static_cast<std::size_t>(draw * static_cast<double>(soundIds_.size()))]);
}

double ShaftTremors::nextInterval() {
    return run_.random.between(MIN_SHAKE_CAMERA_INTERVAL, MAX_SHAKE_CAMERA_INTERVAL);
}

} // namespace app
