#pragma once

#include "platform/tween/Tween.h"
#include "platform/ui/ScrollBar.h"

namespace platform {

/// The scroll position has changed.
inline constexpr Event<> EVENT_SCROLL{"scroll"};
/// The player has started to drag the content or its bar, or has turned the wheel.
inline constexpr Event<> EVENT_BEGIN_INTERACTION{"beginInteraction"};
/// A scroll, thrown or requested, has come to rest; also a requested one that had no way to go.
inline constexpr Event<> EVENT_SCROLL_COMPLETE{"scrollComplete"};

/// A view on content that is longer than itself, moved by dragging, with inertia and elastic ends, or by the
/// wheel. A touch that has travelled DRAG_DISTANCE is a drag, and no longer a tap on what it began on.
class Scroller : public Control {
public:
    static constexpr double DRAG_DISTANCE = 15;

    explicit Scroller(Axis axis);

    Axis axis() const { return axis_; }
    /// On at first.
    void setClipContent(bool clip);
    /// The bar lies along the right or bottom edge, and shows while the content moves.
    void setScrollBar(std::shared_ptr<ScrollBar> bar);
    /// The bar always shows and can be dragged, and the mouse does not drag the content. Fingers still do.
    void setMouseMode(bool mouseMode);

    double scrollPosition() const { return position_; }
    double maxScrollPosition() const;
    /// At once; ends any scroll under way without a report.
    void setScrollPosition(double position);
    void scrollTo(double position, double seconds);
    /// Ends a drag or a scroll where it is, without a report.
    void stopScrolling();

protected:
    Container& content() const { return *content_; }
    double viewLength() const { return along(axis_, {width(), height()}); }

    /// Asks for the destination at every step, since a scroll may be requested before the view has its size.
    void scrollToward(std::function<double()> destination, double seconds);

    virtual double contentLength() const = 0;
    /// Called after each change of position or size.
    virtual void layoutContent() {}

    void layout() override;
    void onEnterFrame(double seconds) override;
    void setStage(Stage* stage) override;

private:
    struct Drag {
        int touchId = 0;
        double anchor = 0; ///< Where the finger was when the content was at `origin`.
        double origin = 0;
        bool moving = false;
    };

    void onTouch(Touch& touch);
    void dragTo(Touch& touch, double finger);
    void release();
    void jumpByPlayer(double position);
    void coast(double seconds);
    void moveTo(double position);
    double clamped(double position) const;

    Axis axis_;
    std::shared_ptr<Container> view_;
    std::shared_ptr<Container> content_;
    std::shared_ptr<ScrollBar> bar_;
    bool clip_ = true;
    bool mouseMode_ = false;
    double position_ = 0;
    double lastFramePosition_ = 0;
    double velocity_ = 0;
    bool coasting_ = false;
    std::optional<Drag> drag_;
    Tween glide_;
    TweenScheduler scheduler_;
};

} // namespace platform
