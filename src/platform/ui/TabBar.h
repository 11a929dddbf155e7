#pragma once

#include "platform/ui/Control.h"

namespace platform {

class Button;

/// A row of buttons of which one is selected. They share the bar's width, if it is given one.
/// It sends EVENT_CHANGE whenever the selection changes.
class TabBar : public Control {
public:
    using TabFactory = std::function<std::shared_ptr<Button>(int index)>;

    /// Makes the tabs and selects the first, without an event.
    void setTabs(int count, const TabFactory& makeTab);
    int tabCount() const { return static_cast<int>(tabs_.size()); }
    Button& tab(int index) const;

    int selectedIndex() const { return selectedIndex_; }
    void setSelectedIndex(int index);

protected:
    virtual bool isTabEnabled(int /*index*/) const { return isEnabled(); }
    Size measure() const override;
    void layout() override;

private:
    std::vector<std::shared_ptr<Button>> tabs_;
    Size tabSize_;
    int selectedIndex_ = -1;
};

} // namespace platform
