#pragma once

#include "platform/display/Container.h"

namespace platform {

/// Sent by a slider or a tab bar when its value changes.
inline constexpr Event<> EVENT_CHANGE{"change"};

struct Padding {
    double top = 0;
    double right = 0;
    double bottom = 0;
    double left = 0;
};

/// A container with a size of its own, apart from its scale. Every change lays it out at once.
class Control : public Container {
public:
    double width() const override { return size_.width; }
    double height() const override { return size_.height; }
    /// Until one is set, the control takes the size of its content.
    void setWidth(double width) override;
    void setHeight(double height) override;

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);

    /// Widens the area that takes touches, evenly around the control.
    void setMinTouchSize(double width, double height) { minTouchSize_ = {width, height}; }
    /// The area that takes touches, in its own space: its size, widened evenly to the minimum touch size.
    Rect touchArea() const;

    Rect localBounds() const override { return {0, 0, size_.width, size_.height}; }
    /// Only points within its size or minimum touch area count; where no child takes one, the control does.
    DisplayObject* hitTest(Point local) override;

protected:
    /// The size it would like.
    virtual Size measure() const { return {}; }
    /// Places the parts for the current size.
    virtual void layout() {}
    /// Measures and lays out again.
    void invalidate();

    const std::optional<double>& explicitWidth() const { return explicitWidth_; }

private:
    Size size_;
    std::optional<double> explicitWidth_;
    std::optional<double> explicitHeight_;
    Size minTouchSize_;
    bool enabled_ = true;
};

} // namespace platform
