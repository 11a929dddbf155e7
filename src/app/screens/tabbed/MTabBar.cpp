/*
 * Makes one icon button for each tab entry and picks the tab that is selected at the start.
 */
#include "app/screens/tabbed/MTabBar.h"

#include "app/display/Widgets.h"
#include "framework/core/ExtButton.h"

namespace app {

namespace {

std::shared_ptr<platform::Button> makeTab(const TabData& tab, int index) {
    auto button = std::make_shared<framework::ExtButton>("tab" + std::to_string(index));
    button->setSkins(uiTexture("store_tab_up"), uiTexture("store_tab_down"));
    button->setSkin(platform::Button::Look::SELECTED, uiTexture("store_tab_selected"));
    button->setIconPosition(platform::Button::IconPosition::TOP);
    // A filler shows no hand cursor, matching isTabEnabled(), which refuses its selection.
    button->setUseHandCursor(!tab.filler);
    if (!tab.iconTexture.empty()) {
        button->setIcon(uiTexture(tab.iconTexture));
    }
    return button;
}

} // namespace

MTabBar::MTabBar(const std::vector<TabData>& tabs) : tabs_(tabs) {
    setName("tabBar");
    setTabs(static_cast<int>(tabs.size()), [&](int index) { return makeTab(tabs[index], index); });
    // A back tab in front moves the start to index 1; with a single tab there is no such index.
    if (tabs.size() > 1 && tabs.front().back) {
        setSelectedIndex(1);
    }
}

} // namespace app
