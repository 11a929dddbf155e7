#pragma once

#include "platform/core/Lifeline.h"

#include <functional>
#include <vector>

namespace platform {

class Tween;
class TweenScheduler;

/// Something that moves with time. It is on one scheduler at most, and leaves it when destroyed.
class Animatable {
public:
    Animatable() = default;
    Animatable(const Animatable&) = delete;
    Animatable& operator=(const Animatable&) = delete;
    virtual ~Animatable() { unschedule(); }

    virtual void advanceTime(double seconds) = 0;

    TweenScheduler* scheduler() const { return scheduler_; }
    void unschedule();

private:
    friend class TweenScheduler;

    TweenScheduler* scheduler_ = nullptr;
};

/// Advances its entries, in the order they were added, whenever it is advanced itself. It owns none of them.
///
/// An entry may add, remove or destroy entries, or the scheduler. One added during an advance waits for the
/// next.
class TweenScheduler : public Animatable {
public:
    TweenScheduler();
    ~TweenScheduler() override;

    /// Does nothing if it is here already; takes it off any other scheduler.
    void add(Animatable& entry);
    void remove(Animatable& entry);
    bool contains(const Animatable& entry) const { return entry.scheduler_ == this; }
    void purge();

    /// Restarts `timer` here as a plain one-shot timer.
    void delayCall(Tween& timer, double seconds, std::function<void()> callback);

    void advanceTime(double seconds) override;

private:
    std::vector<Animatable*> entries_; ///< Null where one was removed during an advance.
    int depth_ = 0;
    Lifeline lifeline_;
};

} // namespace platform
