#pragma once

#include "platform/display/Container.h"
#include "platform/tween/Tween.h"

namespace app {

/// One figure of a run: a label that slides up to the centre line, and then its value and trimmings.
class ResultLine final : public platform::Container {
public:
    struct Content {
        std::string_view labelName; ///< Under which the window's texts hold the label.
        std::string value;
        std::string_view icon;
        bool record = false;
    };

    /// The reveal starts on `scheduler` after `delay` seconds.
    ResultLine(const Content& content, platform::TweenScheduler& scheduler, double delay);

private:
    /// Fades a part in once the part before it is there.
    platform::Tween& revealNext(platform::DisplayObject& part);
    void addStamp(double x);

    std::array<platform::Tween, 4> steps_;
    std::size_t lastStep_ = 0;
};

} // namespace app
