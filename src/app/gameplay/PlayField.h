#pragma once

#include "app/gameplay/Camera.h"
#include "app/gameplay/Elevator.h"
#include "app/gameplay/Shaft.h"
#include "app/gameplay/background/Background.h"

namespace app {

/// The scene of a run: the shaft's walls, and before them, seen through the camera, the car between two
/// layers.
class PlayField {
public:
    PlayField(std::shared_ptr<Background> background, platform::Random& random,
              platform::TweenScheduler& scaledScheduler);

    void mount(platform::Container& container);
    void unmount();
    /// An empty scene with an intact car, at rest in scenario 0.
    void reset();
    void adjustContent(platform::Size stage, double scale);
    /// Puts the car level with a door, `distance` pixels along a shaft that leads in `direction`.
    void placeAtStart(int scenarioId, int direction, double distance);

    /// Shakes the camera, and swings the car's hanging cables with it. A strength of 0 does nothing.
    void shake(double strength);

    /// These glide on the scaled clock, and replace a glide of the same axis.
    void moveCameraTargetXTo(double x, double seconds, platform::Transition ease,
                             Camera::Callback onComplete);
    void moveCameraTargetYTo(double y, double seconds, platform::Transition ease,
                             Camera::Callback onComplete);
    /// Makes the walls follow a move of the camera.
    void cameraUpdateCallback(double dx, double dy);

    Background& background() { return *background_; }
    platform::Container& backLayer() { return *backLayer_; }
    Elevator& elevator() { return *elevator_; }
    /// Drawn additively, in front of the car.
    platform::Container& effectsLayer() { return *effectsLayer_; }
    Camera& camera() { return camera_; }

private:
    platform::TweenScheduler& scaledScheduler_;
    std::shared_ptr<Background> background_;
    std::shared_ptr<platform::Container> backLayer_;
    std::shared_ptr<Elevator> elevator_;
    std::shared_ptr<platform::Container> effectsLayer_;
    Camera camera_;
    platform::Point stageCenter_;
    platform::Tween cameraTargetXTween_;
    platform::Tween cameraTargetYTween_;
};

} // namespace app
