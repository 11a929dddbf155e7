/*
 * Keeps a renderer only for each item in view, and lets items that scroll in take over the
 * renderers of those that left. The scroller calls layoutContent() on every move or layout; it
 * works out the visible range, releases what lies outside and fills the holes through
 * spareRenderer(). An index of -1 marks a renderer as spare, and release() and the refresh loops
 * depend on that mark. The list holds spares in renderers_ even while they have no parent.
 */
#include "platform/ui/List.h"

#include "platform/core/Numbers.h"

namespace platform {

bool ItemRenderer::isSelected() const {
    return owner_ && index_ >= 0 && owner_->selectedIndex() == index_;
}

List::List(Axis axis, const ListLayout& layout, RendererFactory makeRenderer)
    : Scroller(axis), layout_(layout), makeRenderer_(std::move(makeRenderer)) {}

void List::setItemCount(int count) {
    itemCount_ = count;
    for (const auto& renderer : renderers_) {
        // Items beyond the new count go back before the refresh, so showItem() is not asked for
        // one that no longer exists.
        if (renderer->index_ >= count) {
            release(*renderer);
        }
    }
    refreshItems();
    invalidate();
}

void List::refreshItems() {
    for (const auto& renderer : renderers_) {
        if (renderer->index_ >= 0) {
            renderer->showItem();
        }
    }
}

ItemRenderer* List::rendererOf(int index) const {
    const auto place = std::find_if(renderers_.begin(), renderers_.end(),
                                    [&](const auto& renderer) { return renderer->index_ == index; });
    return place == renderers_.end() ? nullptr : place->get();
}

void List::setSelectedIndex(int index) {
    selectedIndex_ = index;
    refreshItems();
}

void List::scrollToDisplayIndex(int index, double seconds) {
    // Half the difference in length centres the item: at 100 long in a view of 300, the view
    // starts 100 before it.
    scrollToward([this, index] { return itemStart(index) + (itemLength() - viewLength()) / 2; }, seconds);
}

void List::dispose() {
    for (const auto& renderer : renderers_) {
        release(*renderer);
        renderer->dispose();
    }
    Scroller::dispose();
}

double List::contentLength() const {
    const double trailing = along(axis(), {layout_.padding.right, layout_.padding.bottom});
    // itemStart() of the count includes a gap after the last item, which is taken off again. Three
    // items of 100 with gaps of 10 and padding of 5 give 335 - 10 + 5 = 330.
    return itemStart(itemCount_) - (itemCount_ > 0 ? layout_.gap : 0) + trailing;
}

void List::layoutContent() {
    const double stride = itemLength() + layout_.gap;
    const double offset = scrollPosition() - itemStart(0);
    // The added gap skips an item of which only its trailing gap is in view. With items of 100 and
    // a gap of 10, offset 105 gives 115 / 110, so item 1 is first.
    const int first = std::max(0, toInt(std::floor((offset + layout_.gap) / stride)));
    const int end =
        viewLength() > 0 ? std::min(itemCount_, toInt(std::ceil((offset + viewLength()) / stride))) : 0;

    // Releasing comes first, so that the loop below finds spares before it makes new renderers.
    for (const auto& renderer : renderers_) {
        if (renderer->index_ < first || renderer->index_ >= end) {
            release(*renderer);
        }
    }
    for (int index = first; index < end; ++index) {
        ItemRenderer* renderer = rendererOf(index);
        if (!renderer) {
            renderer = &spareRenderer();
            // The index must be set before showItem() and place(), which both read it.
            renderer->index_ = index;
            content().addChild(renderer->shared_from_this());
            renderer->showItem();
        }
        place(*renderer);
    }
}

double List::itemLength() const {
    return along(axis(), {layout_.itemSize.width, layout_.itemSize.height});
}

double List::itemStart(int index) const {
    return along(axis(), {layout_.padding.left, layout_.padding.top}) + index * (itemLength() + layout_.gap);
}

ItemRenderer& List::spareRenderer() {
    if (ItemRenderer* spare = rendererOf(-1)) {
        return *spare;
    }
    ItemRenderer& renderer = *renderers_.emplace_back(makeRenderer_());
    renderer.owner_ = this;
    renderer.setSize(layout_.itemSize.width, layout_.itemSize.height);
    return renderer;
}

void List::place(ItemRenderer& renderer) const {
    const Padding& padding = layout_.padding;
    const double share = layout_.centered ? 0.5 : 0;
    const double start = itemStart(renderer.index_);
    if (axis() == Axis::HORIZONTAL) {
        renderer.setPosition(
            start, padding.top + (height() - padding.top - padding.bottom - renderer.height()) * share);
    } else {
        renderer.setPosition(
            padding.left + (width() - padding.left - padding.right - renderer.width()) * share, start);
    }
}

void List::release(ItemRenderer& renderer) {
    if (renderer.index_ >= 0) {
        renderer.releaseItem();
        renderer.index_ = -1;
        renderer.removeFromParent();
    }
}

} // namespace platform
