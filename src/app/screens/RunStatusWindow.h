#pragma once

#include "app/screens/BackdropWindow.h"

namespace app {

/// Shows how the current run stands: the level's title, a subtitle, and the floors, coins and time. It reads
/// them once, so its state must not cache it.
class RunStatusWindow : public BackdropWindow {
public:
    void init(platform::Record data) override;
    void adjustContent() override;
    void show(double delay = 0) override;

protected:
    /// Holds all but the frame's controls, in design units from the middle of the screen's top edge.
    platform::Container& sheet() const { return *sheet_; }
    /// Adds a centred line of large text to the sheet.
    void addHeading(std::string_view text, double y, double width);
    void setSubtitle(std::string_view textId);

private:
    void addResultLines();

    std::shared_ptr<platform::Container> sheet_;
};

} // namespace app
