#pragma once

#include "framework/states/ManagedWindow.h"

namespace platform {
class Image;
}

namespace app {

/// The dialog with a progress bar that shows while characters are being loaded.
class InGameLoadingWindow final : public framework::ManagedWindow {
public:
    void init(platform::Record data) override;
    void adjustContent() override;
    /// Starts with an empty bar.
    void show(double delay = 0) override;

    double progress() const;
    /// From 0 to 1.
    void setProgress(double progress);

private:
    platform::DisplayObjectPtr panel_;
    platform::DisplayObjectPtr barBackground_;
    std::shared_ptr<platform::Image> bar_;
    platform::DisplayObjectPtr message_;
};

} // namespace app
