/*
 * Handles the placement, lifetime and frame events that display objects share. Sizes are set
 * through the scale, measured against localBounds. setStage and setReceivesFrames both end in
 * updateFrameSubscription, which subscribes only while the object has a stage and wants frames.
 */
#include "platform/display/DisplayObject.h"

#include "platform/display/Stage.h"

#include <cmath>

namespace platform {

void DisplayObject::setRotation(double radians) {
    // The sine and cosine are kept because transform reads them far more often than the angle
    // changes.
    if (radians != rotation_) {
        rotation_ = radians;
        sine_ = std::sin(radians);
        cosine_ = std::cos(radians);
    }
}

void DisplayObject::alignPivot(HAlign horizontal, VAlign vertical) {
    const Rect area = localBounds();
    // Bounds with x 10 and width 40 put a centred pivot at 10 + 40 * 0.5 = 30.
    setPivot(area.x + area.width * leadingShare(horizontal), area.y + area.height * leadingShare(vertical));
}

void DisplayObject::setWidth(double width) {
    // A width of 200 over an own width of 50 gives a scale of 4. Empty bounds would mean dividing
    // by zero, so the scale stays.
    if (const double own = localBounds().width; own > 0) {
        scale_.x = width / own;
    }
}

void DisplayObject::setHeight(double height) {
    if (const double own = localBounds().height; own > 0) {
        scale_.y = height / own;
    }
}

void DisplayObject::setSize(double width, double height) {
    setWidth(width);
    setHeight(height);
}

Matrix DisplayObject::globalTransform() const {
    return parent_ ? parent_->globalTransform() * transform() : transform();
}

void DisplayObject::removeFromParent() {
    if (parent_) {
        parent_->removeChild(*this);
    }
}

bool DisplayObject::showing() const {
    return stage_ && visible_ && (!parent_ || parent_->showing());
}

void DisplayObject::dispose() {
    disposed_ = true;
    subscriptions_.clear();
    setReceivesFrames(false);
    removeAllListeners();
    // Comes last: without a stage to retire to, leaving the parent may release the last reference
    // to this object.
    removeFromParent();
}

DisplayObject* DisplayObject::hitTest(Point local) {
    return visible_ && touchable_ && localBounds().contains(local) ? this : nullptr;
}

void DisplayObject::setReceivesFrames(bool receives) {
    receivesFrames_ = receives;
    updateFrameSubscription();
}

void DisplayObject::setStage(Stage* stage) {
    // Set before the event goes out, so that listeners find the new stage.
    stage_ = stage;
    updateFrameSubscription();
    if (stage) {
        dispatch(EVENT_ADDED_TO_STAGE);
    }
}

void DisplayObject::updateFrameSubscription() {
    if (!receivesFrames_ || !stage_) {
        frames_.cancel();
    } else if (!frames_.active()) {
        frames_ = stage_->on(EVENT_ENTER_FRAME, [this](double seconds) {
            // The handler may drop the last other reference, and this one keeps the object until
            // onEnterFrame returns.
            const auto keepAlive = shared_from_this();
            onEnterFrame(seconds);
        });
    }
}

} // namespace platform
