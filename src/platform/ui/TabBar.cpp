/*
 * Keeps a row of equally wide buttons, one of them selected. A triggered button goes through
 * `setSelectedIndex`, which stores the index, invalidates the bar and sends the event; `layout`
 * later writes size, place and state to the buttons.
 */
#include "platform/ui/TabBar.h"

#include "platform/ui/Button.h"

namespace platform {

void TabBar::setTabs(int count, const TabFactory& makeTab) {
    for (const auto& old : tabs_) {
        old->dispose();
    }
    tabs_.clear();
    // Without this reset, the largest size of the old tabs would carry over.
    tabSize_ = {};
    for (int index = 0; index < count; ++index) {
        const auto& button = tabs_.emplace_back(makeTab(index));
        tabSize_ = {std::max(tabSize_.width, button->width()), std::max(tabSize_.height, button->height())};
        addChild(button);
        listen(*button, EVENT_TRIGGERED, [this, index] { setSelectedIndex(index); });
    }
    // Set directly, as `setSelectedIndex` would send an event.
    selectedIndex_ = count > 0 ? 0 : -1;
    invalidate();
}

Button& TabBar::tab(int index) const {
    return *tabs_.at(static_cast<std::size_t>(index));
}

void TabBar::setSelectedIndex(int index) {
    // Triggering the selected tab again sends nothing.
    if (index != selectedIndex_) {
        selectedIndex_ = index;
        invalidate();
        dispatch(EVENT_CHANGE);
    }
}

Size TabBar::measure() const {
    return {tabSize_.width * tabCount(), tabSize_.height};
}

void TabBar::layout() {
    for (int index = 0; index < tabCount(); ++index) {
        Button& button = tab(index);
        button.setSize(width() / tabCount(), height());
        button.setX(index * button.width());
        button.setSelected(index == selectedIndex_);
        button.setEnabled(isTabEnabled(index));
    }
}

} // namespace platform
