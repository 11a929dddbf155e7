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
    void setSubtitle(std::string_view textId);
    /// A line under the results.
    void setFootnote(std::string_view text);

private:
    void addHeading(std::string_view text, double y, platform::Color color);
    void addResultLines();

    std::shared_ptr<platform::Container> sheet_;
    platform::DisplayObjectPtr plate_; ///< Keeps the text legible against the backdrop.
};

} // namespace app
