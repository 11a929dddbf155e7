#pragma once

#include "platform/core/Event.h"
#include "platform/core/Geometry.h"
#include "platform/display/Align.h"
#include "platform/runtime/Renderer.h"

#include <string>

namespace platform {

class Batcher;
class Container;
class Stage;
struct DrawState;

inline constexpr Event<> EVENT_ADDED_TO_STAGE{"addedToStage"};

/// Anything on the display list. Always made with `std::make_shared`.
///
/// What leaves the stage is kept alive until the frame is over, so a handler may remove and dispose the very
/// object that called it.
class DisplayObject : public EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
public:
    const std::string& name() const { return name_; }
    void setName(std::string_view name) { name_ = name; }

    double x() const { return position_.x; }
    double y() const { return position_.y; }
    Point position() const { return position_; }
    void setX(double x) { position_.x = x; }
    void setY(double y) { position_.y = y; }
    void setPosition(Point position) { position_ = position; }
    void setPosition(double x, double y) { position_ = {x, y}; }

    double scaleX() const { return scale_.x; }
    double scaleY() const { return scale_.y; }
    void setScaleX(double scale) { scale_.x = scale; }
    void setScaleY(double scale) { scale_.y = scale; }
    void setScale(double scale) { scale_ = {scale, scale}; }
    void setScale(double scaleX, double scaleY) { scale_ = {scaleX, scaleY}; }

    /// Radians, clockwise.
    double rotation() const { return rotation_; }
    void setRotation(double radians);

    /// The point of its own space that stands at its position.
    Point pivot() const { return pivot_; }
    void setPivot(double x, double y) { pivot_ = {x, y}; }
    void alignPivot(HAlign horizontal = HAlign::CENTER, VAlign vertical = VAlign::CENTER);

    double alpha() const { return alpha_; }
    void setAlpha(double alpha) { alpha_ = alpha > 0 ? std::min(alpha, 1.0) : 0; }
    bool visible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// An untouchable object lets touches through, and so does all that is inside it.
    bool touchable() const { return touchable_; }
    void setTouchable(bool touchable) { touchable_ = touchable; }
    bool useHandCursor() const { return useHandCursor_; }
    void setUseHandCursor(bool use) { useHandCursor_ = use; }
    BlendMode blendMode() const { return blendMode_; }
    void setBlendMode(BlendMode mode) { blendMode_ = mode; }
    /// Draws it, and all inside it, in greys.
    bool desaturated() const { return desaturated_; }
    void setDesaturated(bool desaturated) { desaturated_ = desaturated; }

    /// The size it covers in its parent; setting one changes the scale. Controls, sliced images and text
    /// fields have a size of their own instead, which these read and set whatever the scale.
    virtual double width() const { return bounds().width; }
    virtual double height() const { return bounds().height; }
    virtual void setWidth(double width);
    virtual void setHeight(double height);
    void setSize(double width, double height);

    /// What it covers in its own space.
    virtual Rect localBounds() const = 0;
    /// What it covers in its parent's space.
    Rect bounds() const { return transform().apply(localBounds()); }
    Rect globalBounds() const { return globalTransform().apply(localBounds()); }

    /// Inline, since drawing asks it of every object in every frame.
    Matrix transform() const {
        Matrix matrix{cosine_ * scale_.x, sine_ * scale_.x, -sine_ * scale_.y, cosine_ * scale_.y};
        const Point origin = position_ - matrix.apply(pivot_);
        matrix.tx = origin.x;
        matrix.ty = origin.y;
        return matrix;
    }
    Matrix globalTransform() const;
    Point localToGlobal(Point local) const { return globalTransform().apply(local); }
    Point globalToLocal(Point global) const { return globalTransform().inverted().apply(global); }

    Container* parent() const { return parent_; }
    /// Null while it is not on one.
    Stage* stage() const { return stage_; }
    void removeFromParent();
    /// Whether it is on a stage and neither it nor an ancestor is hidden.
    bool showing() const;

    /// Subscribes until `stopListening` or `dispose`.
    template <typename... Payload, typename Handler>
    void listen(EventDispatcher& source, const Event<Payload...>& event, Handler handler) {
        subscriptions_.add(source, event, std::move(handler));
    }

    template <typename... Payload>
    void stopListening(const EventDispatcher& source, const Event<Payload...>& event) {
        subscriptions_.remove(source, event);
    }

    /// Leaves its parent, drops its listeners and ends its subscriptions. It frees nothing, and may be
    /// repeated.
    virtual void dispose();
    bool disposed() const { return disposed_; }

    /// The front-most visible, touchable object at a point of this object's own space.
    virtual DisplayObject* hitTest(Point local);
    /// Adds its quads; `state` already includes this object's own transform, alpha and blending.
    virtual void render(Batcher& batcher, const DrawState& state) = 0;

protected:
    /// While this is on and the object is on a stage, `onEnterFrame` is called every frame.
    void setReceivesFrames(bool receives);
    virtual void onEnterFrame(double /*seconds*/) {}
    virtual void setStage(Stage* stage);

private:
    friend class Container;

    void updateFrameSubscription();

    Point position_;
    Point scale_{1, 1};
    Point pivot_;
    double rotation_ = 0;
    double sine_ = 0;
    double cosine_ = 1;
    double alpha_ = 1;
    BlendMode blendMode_ = BlendMode::INHERIT;
    bool visible_ = true;
    bool touchable_ = true;
    bool useHandCursor_ = false;
    bool desaturated_ = false;
    bool receivesFrames_ = false;
    bool disposed_ = false;
    Container* parent_ = nullptr;
    Stage* stage_ = nullptr;
    std::string name_;
    Subscriptions subscriptions_;
    Subscription frames_;
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

} // namespace platform
