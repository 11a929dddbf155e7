#pragma once

#include <optional>
#include <utility>

namespace app {

/// Counts the kills that follow closely on another, in seconds of the run's clock.
class KillStreak {
public:
    static constexpr double ENEMY_KILL_EVAL_DELAY = 1;

    void addKill(double now) {
        if (now - lastKillTime_ <= ENEMY_KILL_EVAL_DELAY) {
            ++count_;
            closingTime_ = now + ENEMY_KILL_EVAL_DELAY;
        }
        lastKillTime_ = now;
    }

    /// The count of a streak that has run out by now, once.
    std::optional<int> close(double now) {
        if (count_ == 0 || now < closingTime_) {
            return std::nullopt;
        }
        return std::exchange(count_, 0);
    }

private:
    int count_ = 0;
    double lastKillTime_ = 0;
    double closingTime_ = 0;
};

} // namespace app
