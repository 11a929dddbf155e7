/*
 * Builds the scene of a run and keeps its walls in step with the camera. The walls hang directly
 * on the container, while the car and its two layers hang in the camera's harness, so a camera
 * move has to be passed on to the walls through cameraUpdateCallback. adjustContent stores the
 * stage's centre, which reset uses, so it has to run first. placeAtStart then sets walls and
 * camera for a given door.
 */
#include "app/gameplay/PlayField.h"

namespace app {

using platform::Container;
using platform::Property;

namespace {

constexpr double LAYER_ALPHA = 0.999;
/// The walls are narrower than the design width, and must cover it.
constexpr double BACKGROUND_ZOOM = 1.1 * 1.2;
/// The hanging cables swing against the camera's roll, and much further.
constexpr double CABLE_SWING = -15;
constexpr std::size_t MAX_EFFECTS = 64;

} // namespace

PlayField::PlayField(std::shared_ptr<Background> background, platform::Random& random,
                     platform::TweenScheduler& scaledScheduler)
    : scaledScheduler_(scaledScheduler), background_(std::move(background)),
      backLayer_(std::make_shared<Container>()), elevator_(std::make_shared<Elevator>()),
      effectsLayer_(std::make_shared<Container>()), camera_(random) {
    background_->setBlendMode(platform::BlendMode::NONE);
    background_->setTouchable(false);
    // Centred, so that the walls turn and zoom about the point that is placed on the middle of the
    // stage.
    background_->setPivot(background_->width() / 2, background_->height() / 2);
    elevator_->init(Elevator::Kind::GAMEPLAY);
    backLayer_->reserveChildren(1);
    effectsLayer_->setBlendMode(platform::BlendMode::ADD);
    effectsLayer_->reserveChildren(MAX_EFFECTS);
    for (Container* layer : std::initializer_list<Container*>{&backLayer(), &elevator(), &effectsLayer()}) {
        layer->setAlpha(LAYER_ALPHA);
        layer->setTouchable(false);
    }
}

void PlayField::mount(Container& container) {
    // The order matters: the effects go in last to be drawn in front of the car, and the walls
    // enter the container before the harness to lie behind it.
    camera_.addObject(backLayer_);
    camera_.addObject(elevator_);
    camera_.addObject(effectsLayer_);
    container.addChild(background_);
    container.addChild(camera_.harness());
}

// Undoes mount, so that the same three layers can be handed to the camera again. The car keeps its
// state until reset.
void PlayField::unmount() {
    background_->removeFromParent();
    camera_.harness()->removeFromParent();
    camera_.clear();
    backLayer_->removeChildren();
    effectsLayer_->removeChildren();
}

void PlayField::reset() {
    backLayer_->removeChildren();
    effectsLayer_->removeChildren();
    elevator_->reset();
    elevator_->setPosition(0, 0);
    camera_.reset();
    background_->reset();
    background_->setScenario(0);
    // Also undoes the sideways moves that cameraUpdateCallback has added up in x.
    background_->setPosition(stageCenter_);
    background_->setRotation(0);
}

void PlayField::adjustContent(platform::Size stage, double scale) {
    stageCenter_ = {stage.width / 2, stage.height / 2};
    background_->setScale(scale * BACKGROUND_ZOOM);
    background_->setPosition(stageCenter_);
    camera_.init(stage.width, stage.height, scale);
    camera_.setScaleX(1);
    camera_.setScaleY(1);
    camera_.setTargetX(0);
    camera_.setTargetY(0);
}

void PlayField::placeAtStart(int scenarioId, int direction, double distance) {
    background_->setScenario(scenarioId);
    background_->setDirection(direction);
    // One shift, made through the same update that follows the camera. The distance takes the sign
    // of the direction: 300 pixels with a direction of -1 add -300.
    background_->update(background_->pivot().y - FLOOR_HEIGHT + FLOOR_DOOR_Y_OFFSET - CAMERA_OFFSET_Y +
                        distance * direction);
    camera_.setTargetX(0);
    camera_.setTargetY(CAMERA_OFFSET_Y);
}

void PlayField::shake(double strength) {
    if (strength != 0) {
        // A camera rotation of 0.01 turns the cables by -15 * 0.01 = -0.15. The second callback
        // levels the walls, which cameraUpdateCallback tilts along with the camera.
        camera_.shake(
            strength, [this] { elevator_->hangingCables().setRotation(CABLE_SWING * camera_.rotation()); },
            [this] { background_->setRotation(0); });
    }
}

// Each axis has a tween of its own, so x and y can glide at once with different lengths and
// easings.
void PlayField::moveCameraTargetXTo(double x, double seconds, platform::Transition ease,
                                    Camera::Callback onComplete) {
    scaledScheduler_.add(cameraTargetXTween_.reset(seconds, ease)
                             .animate(Property::of<&Camera::targetX, &Camera::setTargetX>(camera_), x)
                             .onComplete(std::move(onComplete)));
}

void PlayField::moveCameraTargetYTo(double y, double seconds, platform::Transition ease,
                                    Camera::Callback onComplete) {
    scaledScheduler_.add(cameraTargetYTween_.reset(seconds, ease)
                             .animate(Property::of<&Camera::targetY, &Camera::setTargetY>(camera_), y)
                             .onComplete(std::move(onComplete)));
}

// Vertical travel goes through the background's own update, while sideways travel moves the image
// itself. The rotation is copied rather than added, so it cannot drift from the camera's.
void PlayField::cameraUpdateCallback(double dx, double dy) {
    background_->update(dy);
    background_->setX(background_->x() + dx);
    background_->setRotation(camera_.rotation());
}

} // namespace app
