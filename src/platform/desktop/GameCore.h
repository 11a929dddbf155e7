#pragma once

#include <sched.h>

namespace platform {

/// Gives the game thread a core of its own, away from the software rasteriser's worker threads.
///
/// Those threads start with the renderer and may run wherever the thread that made it may. While the game
/// thread waits for a frame's pixels they would take its core too, and leave nothing of what the game's
/// step reads in that core's caches: the step after a drawn frame then waits on memory for most of its
/// time. Made before the devices, this keeps every thread started meanwhile off one core; `take` then
/// moves the game thread onto it. It does nothing where there are fewer than four cores to share, or where
/// the system does not let a thread choose them.
class GameCore {
public:
    GameCore();
    ~GameCore();
    GameCore(const GameCore&) = delete;
    GameCore& operator=(const GameCore&) = delete;

    /// Once the renderer and the sound have started their threads. A thread that this one starts afterwards
    /// shares its core.
    void take();
    /// The core kept for the game thread; -1 when there is none.
    int core() const { return core_; }

private:
    cpu_set_t allowed_;
    int core_ = -1;
};

} // namespace platform
