#pragma once

#include "app/screens/CommonScreenBackground.h"
#include "app/screens/MWindow.h"

namespace app {

/// A menu frame over the shared backdrop, with a scheduler of its own. Both move only while the window is
/// visible and not resting.
class BackdropWindow : public MWindow {
public:
    void init(platform::Record data) override;
    void adjustContent() override;
    /// Gives the backdrop back.
    void dispose() override;

protected:
    static CommonScreenBackground& backdrop() { return CommonScreenBackground::instance(); }
    platform::TweenScheduler& scheduler() { return scheduler_; }

    /// While the game is paused, and while characters are being loaded.
    virtual bool resting() const;
    /// The window is on top again, and has taken the backdrop back from a screen that covered it.
    virtual void onBackdropRegained() { backdrop().moveTo(0, 0); }

    void onEnterFrame(double seconds) override;

private:
    bool holdsBackdrop() const { return backdrop().parent() == this; }
    void takeBackdrop();

    platform::TweenScheduler scheduler_;
};

} // namespace app
