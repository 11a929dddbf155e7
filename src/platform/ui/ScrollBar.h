#pragma once

#include "platform/ui/Control.h"

namespace platform {

struct Touch;

enum class Axis { HORIZONTAL, VERTICAL };

/// The coordinate of a point that runs along an axis.
constexpr double along(Axis axis, Point point) {
    return axis == Axis::HORIZONTAL ? point.x : point.y;
}

/// Sent by a scroll bar with the scroll position that the player has dragged it to.
inline constexpr Event<double> EVENT_THUMB_DRAGGED{"thumbDragged"};

/// A thumb that shows which part of a scroller's content is in view.
class ScrollBar : public Control {
public:
    /// The thumb keeps its thickness, centred in the bar's; `margin` is left free at both ends.
    ScrollBar(Axis axis, DisplayObjectPtr thumb, double thickness, double margin);

    double thickness() const { return thickness_; }
    void show(double position, double maxPosition, double viewLength);

protected:
    void layout() override;

private:
    void onTouch(const Touch& touch);

    Axis axis_;
    DisplayObjectPtr thumb_;
    double thickness_;
    double margin_;
    double shortestThumb_;
    double position_ = 0;
    double maxPosition_ = 0;
    double viewLength_ = 0;
    double thumbStart_ = 0;
    double thumbLength_ = 0;
    double travel_ = 0;
    double grip_ = 0;
};

} // namespace platform
