#pragma once

#include "app/hud/HudParts.h"
#include "platform/tween/Tween.h"

namespace app {

/// The big digits that count a paused run back in. Its origin is their centre.
class Countdown final : public platform::Container {
public:
    explicit Countdown(platform::TweenScheduler& scheduler);

    void start(int from, platform::Tween::Callback onComplete);
    /// Without calling back.
    void stop();
    /// 0 while it is idle.
    int number() const { return number_; }

private:
    void show(int number);

    platform::TweenScheduler& scheduler_;
    hud::TextPtr digits_;
    int number_ = 0;
    platform::Tween tween_;
    platform::Tween::Callback onComplete_;
};

} // namespace app
