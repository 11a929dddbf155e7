#pragma once

#include "platform/ui/ScrollContainer.h"

namespace app {

/// Gives a scroller the menus' manners: no clipping, a scroll bar, and the mouse's ways in the browser.
void styleScroller(platform::Scroller& scroller, platform::Axis axis);

/// An empty vertical scroller for the custom content of a tab. The tabbed window gives it its size.
std::shared_ptr<platform::ScrollContainer> makeScrollPanel();

} // namespace app
