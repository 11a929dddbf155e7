#pragma once

#include "app/screens/tabbed/TabbedWindowData.h"
#include "platform/ui/TabBar.h"

namespace app {

/// The icon tabs of a tabbed window. Fillers cannot be selected, and it never opens on a back tab.
class MTabBar final : public platform::TabBar {
public:
    explicit MTabBar(const std::vector<TabData>& tabs);

private:
    bool isTabEnabled(int index) const override { return isEnabled() && !tabs_[index].filler; }

    const std::vector<TabData>& tabs_;
};

} // namespace app
