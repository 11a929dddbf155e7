#pragma once

#include "platform/tween/Tween.h"

namespace app {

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
