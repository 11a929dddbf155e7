#pragma once

#include "app/screens/tabbed/TabbedWindowData.h"
#include "framework/states/ManagedWindow.h"

namespace app {

class MTabBar;
class TabbedHeader;

/// A header, a bar of tabs and one panel for each tab: a list of products, or what a manager builds itself.
class TabbedWindow final : public framework::ManagedWindow {
public:
    /// `data` must outlive the window.
    explicit TabbedWindow(const TabbedWindowData& data) : data_(data) {}

    void init(platform::Record data) override;
    void adjustContent() override;

private:
    void layoutPanel(platform::DisplayObject& panel, const TabData& tab) const;
    void showSelectedPanel();
    void onTabChanged();

    const TabbedWindowData& data_;
    platform::DisplayObjectPtr topBand_;
    platform::DisplayObjectPtr bottomBand_;
    platform::DisplayObjectPtr backdrop_;
    std::vector<platform::DisplayObjectPtr> panels_; ///< By tab; null where there is none.
    platform::DisplayObject* currentPanel_ = nullptr;
    std::shared_ptr<TabbedHeader> header_;
    std::shared_ptr<MTabBar> tabBar_;
};

} // namespace app
