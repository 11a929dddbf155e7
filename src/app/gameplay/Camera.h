#pragma once

#include "platform/core/Random.h"
#include "platform/display/Container.h"
#include "platform/tween/Tween.h"

namespace app {

/// The view of the play field: shows a target point at the centre of the screen, and shakes about it.
class Camera {
public:
    using Callback = std::function<void()>;

    explicit Camera(platform::Random& random);

    /// Takes the screen and the base scale. The harness moves at the next write of a scale or a target.
    void init(double screenWidth, double screenHeight, double scale);
    /// Puts it in front of what the harness already holds.
    void addObject(platform::DisplayObjectPtr object) { harness_->addChild(std::move(object)); }
    const std::shared_ptr<platform::Container>& harness() const { return harness_; }

    double rotation() const { return harness_->rotation(); }
    void setRotation(double radians) { harness_->setRotation(radians); }

    double baseScaleX() const { return baseScale_; }
    double baseScaleY() const { return baseScale_; }
    /// Written as a factor of the base scale, read as their product.
    double scaleX() const { return scale_.x; }
    double scaleY() const { return scale_.y; }
    void setScaleX(double factor);
    void setScaleY(double factor);

    double targetX() const { return target_.x; }
    double targetY() const { return target_.y; }
    void setTargetX(double x);
    void setTargetY(double y);

    /// A damped swing of 2 to 4 seconds. It replaces a running one, whose `onComplete` is never called.
    void shake(double strength = 1, Callback onUpdate = {}, Callback onComplete = {});
    /// Of the running shake; 0 while the view is still.
    double shakeStrength() const { return shakeStrength_; }
    /// Counts every shake begun, so that a watcher tells a new shake from a running one of the same strength.
    int shakesBegun() const { return shakesBegun_; }
    /// How far the running shake bobs the view; the owner adds it to the target.
    double shakeOffsetY() const { return shakeOffsetY_; }

    void update(double deltaTime) { scheduler_.advanceTime(deltaTime); }
    /// Stops a shake without calling back.
    void reset();
    /// Also empties the harness.
    void clear();

private:
    /// A sine that dies away as 1 / x.
    struct Swing {
        double amplitude = 0;
        double frequency = 0;

        double at(double seconds) const;
    };

    void onShakeUpdated();
    void onShakeCompleted();

    platform::Random& random_;
    std::shared_ptr<platform::Container> harness_;
    platform::Point screenCenter_;
    double baseScale_ = 1;
    platform::Point scale_{1, 1};
    platform::Point target_;

    Swing roll_;
    Swing bob_;
    double shakeOffsetY_ = 0;
    double shakeStrength_ = 0;
    int shakesBegun_ = 0;
    Callback onShakeUpdate_;
    Callback onShakeComplete_;
    platform::TweenScheduler scheduler_;
    platform::Tween shakeTween_;
};

} // namespace app
