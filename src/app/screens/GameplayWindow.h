#pragma once

#include "framework/states/ManagedWindow.h"

namespace app {

/// The window that the run is mounted in.
class GameplayWindow final : public framework::ManagedWindow {
public:
    /// The play field and the HUD are only lent to it, and serve the next run too.
    void dispose() override {
        removeChildren();
        ManagedWindow::dispose();
    }
};

} // namespace app
