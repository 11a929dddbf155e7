#pragma once

#include "app/gameplay/Lanes.h"
#include "platform/tween/Tween.h"
#include "platform/ui/SlicedImage.h"

namespace app {

/// Three columns of light that pulse over the lanes, to show where a touch attacks.
class TapHints {
public:
    TapHints();
    ~TapHints() { hide(); }

    void show(platform::Container& layer);
    void hide();
    void update(double seconds) { scheduler_.advanceTime(seconds); }

private:
    PerLane<std::shared_ptr<platform::SlicedImage>> images_;
    PerLane<platform::Tween> pulses_;
    platform::TweenScheduler scheduler_;
};

} // namespace app
