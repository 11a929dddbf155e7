/*
 * Gives scrollers a common look and behaviour. styleScroller works on a scroller that already
 * exists and builds a new thumb and bar for it, while makeScrollPanel creates a vertical container
 * and passes it through the same styling.
 */
#include "app/screens/ScrollPanels.h"

#include "app/Constants.h"
#include "framework/BuildConfig.h"
#include "framework/core/AssetManager.h"
#include "platform/ui/SlicedImage.h"

namespace app {

using platform::Axis;
using platform::SlicedTexture;

namespace {

constexpr double BAR_THICKNESS = 30;
constexpr double BAR_MARGIN = 10;

// The thumb is stretched along the scrolling axis, so each axis needs its own texture and its own
// direction of slicing.
SlicedTexture thumbSkin(Axis axis) {
    if (axis == Axis::VERTICAL) {
        return SlicedTexture::vertical(framework::texture(ATLAS_1, "vertical_scroll_bar_thumb_skin"), 10, 28);
    }
    return SlicedTexture::horizontal(framework::texture(ATLAS_1, "horizontal_scroll_bar_thumb_skin"), 10, 28);
}

} // namespace

void styleScroller(platform::Scroller& scroller, Axis axis) {
    const auto thumb = std::make_shared<platform::SlicedImage>(thumbSkin(axis));
    scroller.setClipContent(false);
    scroller.setScrollBar(std::make_shared<platform::ScrollBar>(axis, thumb, BAR_THICKNESS, BAR_MARGIN));
    scroller.setMouseMode(framework::build().isBrowser());
}

std::shared_ptr<platform::ScrollContainer> makeScrollPanel() {
    auto panel = std::make_shared<platform::ScrollContainer>(Axis::VERTICAL);
    styleScroller(*panel, Axis::VERTICAL);
    return panel;
}

} // namespace app
