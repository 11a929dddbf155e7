#pragma once

#include "app/screens/MessageDialog.h"

namespace app {

/// The dialog for questions and notices. It holds no answer logic: each button pops the state with the data
/// that the window's configuration gives it.
class ConfirmationWindow : public MessageDialog {
public:
    explicit ConfirmationWindow(int buttonCount) : MessageDialog(buttonCount) {}

    void init(platform::Record data) override;
    void adjustContent() override;

protected:
    /// Along the bottom of the panel, once that has been placed.
    void arrangeButtons(double scale);
};

} // namespace app
