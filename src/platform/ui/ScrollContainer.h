#pragma once

#include "platform/ui/Scroller.h"

namespace platform {

/// A scroller for any display objects, placed by the caller.
class ScrollContainer : public Scroller {
public:
    using Scroller::content;
    using Scroller::Scroller;

    /// How far the content reaches along the axis, from 0.
    void setContentLength(double length) {
        contentLength_ = length;
        invalidate();
    }

protected:
    double contentLength() const override { return contentLength_; }

private:
    double contentLength_ = 0;
};

} // namespace platform
