#pragma once

#include "app/screens/RunStatusWindow.h"

namespace app {

/// The menu over a paused run.
class PauseWindow final : public RunStatusWindow {
public:
    void init(platform::Record data) override {
        RunStatusWindow::init(data);
        setSubtitle("gameplay.t0100");
        setIcon(rightButton(), "restart_button_icon");
    }
};

} // namespace app
