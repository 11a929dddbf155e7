#pragma once

#include "platform/display/Container.h"

namespace platform {
class Button;
class TextField;
} // namespace platform

namespace app {

struct TabbedWindowData;

/// The top of a tabbed window: its title and, where asked for, the coin balance and one button.
class TabbedHeader final : public platform::Container {
public:
    explicit TabbedHeader(const TabbedWindowData& data);

    /// Lays it out for this many design units across.
    void setSpan(double width);

private:
    void addBalance();
    void addScoresButton();
    void showBalance(int coins);
    void layout();

    double span_ = 0;
    platform::DisplayObjectPtr background_;
    std::shared_ptr<platform::TextField> title_;
    std::shared_ptr<platform::Button> balance_;
    std::shared_ptr<platform::Button> button_;
};

} // namespace app
