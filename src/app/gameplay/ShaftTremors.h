#pragma once

#include "app/gameplay/RunContext.h"

namespace app {

/// The rumbles that shake the shaft every few seconds and send a lump of debris down it.
class ShaftTremors {
public:
    explicit ShaftTremors(RunContext run);

    /// None comes until `begin`.
    void reset();
    void begin();
    /// Lets loose the tremor that is due, if any.
    void update();
    void shake(double strength);

private:
    double nextInterval();

    RunContext run_;
    std::vector<int> soundIds_;
    std::shared_ptr<platform::Image> debris_;
    platform::Tween fall_;
    std::optional<double> nextTime_;
};

} // namespace app
