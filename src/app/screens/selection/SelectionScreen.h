#pragma once

#include "app/screens/BackdropWindow.h"

namespace app {

/// What the level and hero selections share: a title, and the buttons for back, shop and settings.
class SelectionScreen : public BackdropWindow {
public:
    void init(platform::Record data) override;
    void adjustContent() override;
    void show(double delay = 0) override;

protected:
    /// The backdrop glides to this place whenever the screen comes to the top.
    explicit SelectionScreen(platform::Point backdropPlace = {}) : backdropPlace_(backdropPlace) {}

    /// Once, and above whatever has been added so far.
    void addTitle(std::string_view text);

private:
    void onBackdropRegained() override { backdrop().moveTo(backdropPlace_.x, backdropPlace_.y); }

    platform::Point backdropPlace_;
    platform::DisplayObjectPtr title_;
};

} // namespace app
