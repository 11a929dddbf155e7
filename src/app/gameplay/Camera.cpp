/*
 * Moves one container, the harness, so that a target point lies at the centre of the screen: its
 * pivot takes the target and its position the centre. A shake sets up two damped swings, and a
 * tween serves as the clock that reads both at each update. The rotation goes straight to the
 * harness, while the vertical offset is only stored. init() has to come before the setters, which
 * use its centre and base scale.
 */
#include "app/gameplay/Camera.h"

#include "platform/core/Numbers.h"

namespace app {

using platform::PI;

namespace {

constexpr double MIN_SHAKE_CAMERA_DURATION = 2;
constexpr double MAX_SHAKE_CAMERA_DURATION = 4;
constexpr double MIN_SHAKE_CAMERA_ROTATION_AMPLITUDE = PI / 40;
constexpr double MAX_SHAKE_CAMERA_ROTATION_AMPLITUDE = PI / 30;
constexpr double MIN_SHAKE_CAMERA_VERTICAL_AMPLITUDE = 30;
constexpr double MAX_SHAKE_CAMERA_VERTICAL_AMPLITUDE = 35;
constexpr double MIN_SHAKE_CAMERA_ROTATION_FREQUENCY = 15;
constexpr double MAX_SHAKE_CAMERA_ROTATION_FREQUENCY = 18;
constexpr double MIN_SHAKE_CAMERA_VERTICAL_FREQUENCY = 27;
constexpr double MAX_SHAKE_CAMERA_VERTICAL_FREQUENCY = 33;
/// Half a turn in, so that a swing starts from rest.
constexpr double SHAKE_CAMERA_PHASE = PI;

} // namespace

// The phase also keeps the divisor away from zero at the start. The amplitude is never reached:
// the first peak is about 0.22 of it, so a bob of 30 moves the view by some 6.5.
double Camera::Swing::at(double seconds) const {
    const double angle = SHAKE_CAMERA_PHASE + frequency * seconds;
    return amplitude * std::sin(angle) / angle;
}

Camera::Camera(platform::Random& random)
    : random_(random), harness_(std::make_shared<platform::Container>()) {}

void Camera::init(double screenWidth, double screenHeight, double scale) {
    screenCenter_ = {screenWidth / 2, screenHeight / 2};
    baseScale_ = scale;
    scale_ = {scale, scale};
    target_ = {};
    shakeOffsetY_ = 0;
}

void Camera::setScaleX(double factor) {
    scale_.x = baseScale_ * factor;
    harness_->setScaleX(scale_.x);
}

void Camera::setScaleY(double factor) {
    scale_.y = baseScale_ * factor;
    harness_->setScaleY(scale_.y);
}

void Camera::setTargetX(double x) {
    target_.x = x;
    // Only this axis of the pivot changes. The position is written too, so that a new centre from
    // init() takes effect here.
    harness_->setPivot(x, harness_->pivot().y);
    harness_->setX(screenCenter_.x);
}

void Camera::setTargetY(double y) {
    target_.y = y;
    harness_->setPivot(harness_->pivot().x, y);
    harness_->setY(screenCenter_.y);
}

void Camera::shake(double strength, Callback onUpdate, Callback onComplete) {
    onShakeUpdate_ = std::move(onUpdate);
    onShakeComplete_ = std::move(onComplete);
    shakeStrength_ = strength;
    ++shakesBegun_;

    // One draw for everything: a wider shake is also faster and longer.
    const auto between = [draw = random_.next()](double low, double high) {
        // A draw of 0.5 gives 3 seconds and a bob of 32.5 at frequency 30. Strength scales the two
        // amplitudes, not the frequencies or the duration.
        return std::lerp(low, high, draw);
    };
    roll_ = {strength * between(MIN_SHAKE_CAMERA_ROTATION_AMPLITUDE, MAX_SHAKE_CAMERA_ROTATION_AMPLITUDE),
             between(MIN_SHAKE_CAMERA_ROTATION_FREQUENCY, MAX_SHAKE_CAMERA_ROTATION_FREQUENCY)};
    bob_ = {strength * between(MIN_SHAKE_CAMERA_VERTICAL_AMPLITUDE, MAX_SHAKE_CAMERA_VERTICAL_AMPLITUDE),
            between(MIN_SHAKE_CAMERA_VERTICAL_FREQUENCY, MAX_SHAKE_CAMERA_VERTICAL_FREQUENCY)};
    scheduler_.add(shakeTween_.reset(between(MIN_SHAKE_CAMERA_DURATION, MAX_SHAKE_CAMERA_DURATION))
                       .onUpdate([this] { onShakeUpdated(); })
                       .onComplete([this] { onShakeCompleted(); }));
}

void Camera::onShakeUpdated() {
    setRotation(roll_.at(shakeTween_.currentTime()));
    shakeOffsetY_ = bob_.at(shakeTween_.currentTime());
    if (onShakeUpdate_) {
        onShakeUpdate_();
    }
}

void Camera::onShakeCompleted() {
    setRotation(0);
    shakeOffsetY_ = 0;
    shakeStrength_ = 0;
    // The callback is moved to a local and called last, so that it may begin another shake:
    // shake() assigns onShakeComplete_, and the zeros above would wipe the new strength if they
    // came later.
    if (const Callback onComplete = std::move(onShakeComplete_)) {
        onComplete();
    }
}

void Camera::reset() {
    // Clears the stored target only. The harness keeps its pivot until a target is next set.
    target_ = {};
    setRotation(0);
    setScaleX(1);
    setScaleY(1);
    shakeOffsetY_ = 0;
    shakeStrength_ = 0;
    scheduler_.purge();
}

void Camera::clear() {
    harness_->removeChildren();
    reset();
}

} // namespace app
