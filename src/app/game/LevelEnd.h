#pragma once

#include "platform/tween/Tween.h"

namespace app {

/// The figures of a run as the analytics record gives them: rounded up to steps, so that runs fall into
/// bands.
struct RunEndFigures {
    int floors = 0;
    int standardCurrency = 0;
    int seconds = 0;

    bool operator==(const RunEndFigures&) const = default;
};

/// Floors are counted whole before they are rounded up.
RunEndFigures runEndFigures(double distance, int standardCurrency, double seconds);

/// Turns the end of a run into coins, unlocks, the results screen, an analytics record and a save.
class LevelEnd {
public:
    /// Takes a LEVEL_END_REASON.
    void onLevelEnded(int reason);

private:
    void showResults();

    int reason_ = 0;
    std::vector<int> unlockedProducts_;
    platform::Tween retry_;
};

} // namespace app
