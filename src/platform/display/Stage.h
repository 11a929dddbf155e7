#pragma once

#include "platform/display/Container.h"
#include "platform/display/TouchRouter.h"
#include "platform/tween/TweenScheduler.h"

namespace platform {

/// With the seconds since the last frame.
inline constexpr Event<double> EVENT_ENTER_FRAME{"enterFrame"};
inline constexpr Event<> EVENT_RESIZE{"resize"};
/// With the key code. A key that is held does not repeat.
inline constexpr Event<int> EVENT_KEY_DOWN{"keyDown"};
inline constexpr Event<int> EVENT_KEY_UP{"keyUp"};

/// The root of a display list, and the source of the events above.
class Stage final : public Container {
public:
    explicit Stage(Size size);
    ~Stage() override { clear(); }

    Size size() const { return size_; }
    double stageWidth() const { return size_.width; }
    double stageHeight() const { return size_.height; }
    void resize(Size size);

    /// The main scheduler, advanced every frame by the real time.
    TweenScheduler& scheduler() { return scheduler_; }
    TouchRouter& touches() { return touches_; }

    /// Sends EVENT_ENTER_FRAME, then advances the main scheduler.
    void advanceTime(double seconds);

    /// Keeps an object alive until `releaseRetired`, which the host calls after each frame.
    void retire(DisplayObjectPtr object) { retired_.push_back(std::move(object)); }
    void releaseRetired();
    /// Lets go of every object now, silently. For shutting down, never from a handler.
    void clear();

private:
    Size size_;
    TweenScheduler scheduler_;
    TouchRouter touches_;
    std::vector<DisplayObjectPtr> retired_;
};

} // namespace platform
