#pragma once

#include "app/screens/MessageDialog.h"

namespace app {

/// A message at the bottom of the screen, perhaps with a picture, that leaves the run in view.
class TutorialPopUp final : public MessageDialog {
public:
    /// `offset` moves it from that place, in design units.
    explicit TutorialPopUp(int buttonCount, platform::Point offset = {})
        : MessageDialog(buttonCount), offset_(offset) {}

    void init(platform::Record data) override;
    void adjustContent() override;
    /// The picture stays the caller's: it is not disposed with the window.
    void setImage(platform::DisplayObjectPtr image);
    void dispose() override;

private:
    platform::Point offset_;
    platform::DisplayObjectPtr image_;
};

} // namespace app
