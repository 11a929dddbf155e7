#pragma once

#include "app/screens/ConfirmationWindow.h"
#include "platform/tween/TweenScheduler.h"

namespace app {

/// The browser build's dialog that offers the mobile edition, with a badge for its store.
class MobileExclusiveUpsellWindow final : public ConfirmationWindow {
public:
    using ConfirmationWindow::ConfirmationWindow;

    void init(platform::Record data) override;
    void adjustContent() override;
    void show(double delay) override;

protected:
    void onEnterFrame(double seconds) override;

private:
    struct Badge {
        platform::DisplayObjectPtr button;
        platform::Tween entrance;
    };

    void popIn(Badge& badge, double delay);

    platform::TweenScheduler scheduler_;
    Badge android_;
    Badge iphone_;
    platform::DisplayObjectPtr leftDecoration_;
    platform::DisplayObjectPtr rightDecoration_;
};

} // namespace app
