/*
 * Keeps a control's size and parts up to date: each setter here ends in invalidate(), which takes
 * the size from measure() unless a width or height was set, and only then calls layout(), so
 * layout() can rely on it.
 */
#include "platform/ui/Control.h"

namespace platform {

void Control::setWidth(double width) {
    explicitWidth_ = width;
    invalidate();
}

void Control::setHeight(double height) {
    explicitHeight_ = height;
    invalidate();
}

void Control::setEnabled(bool enabled) {
    if (enabled != enabled_) {
        enabled_ = enabled;
        invalidate();
    }
}

DisplayObject* Control::hitTest(Point local) {
    if (!visible() || !touchable() || !touchArea().contains(local)) {
        return nullptr;
    }
    DisplayObject* child = Container::hitTest(local);
    return child ? child : this;
}

void Control::invalidate() {
    if (disposed()) {
        return;
    }
    const Size wanted = measure();
    size_ = {explicitWidth_.value_or(wanted.width), explicitHeight_.value_or(wanted.height)};
    layout();
}

Rect Control::touchArea() const {
    // A control 30 wide with a minimum of 50 takes touches from x = -10 to 40.
    const Size area{std::max(size_.width, minTouchSize_.width), std::max(size_.height, minTouchSize_.height)};
    return {(size_.width - area.width) / 2, (size_.height - area.height) / 2, area.width, area.height};
}

} // namespace platform
