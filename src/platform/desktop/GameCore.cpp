#include "platform/desktop/GameCore.h"

namespace platform {
namespace {

/// With fewer, the rasteriser needs every core it can get.
constexpr int FEWEST_CORES = 4;

bool allow(const cpu_set_t& cores) {
    return sched_setaffinity(0, sizeof cores, &cores) == 0;
}

} // namespace

GameCore::GameCore() {
    CPU_ZERO(&allowed_);
    if (sched_getaffinity(0, sizeof allowed_, &allowed_) != 0 || CPU_COUNT(&allowed_) < FEWEST_CORES) {
        return;
    }
    // The core it runs on now, so that taking it moves nothing.
    int core = sched_getcpu();
    if (core < 0 || !CPU_ISSET(core, &allowed_)) {
        for (core = 0; !CPU_ISSET(core, &allowed_); ++core) {
        }
    }
    cpu_set_t others = allowed_;
    CPU_CLR(core, &others);
    if (allow(others)) {
        core_ = core;
    }
}

GameCore::~GameCore() {
    if (core_ >= 0) {
        allow(allowed_);
    }
}

void GameCore::take() {
    if (core_ < 0) {
        return;
    }
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(core_, &one);
    allow(one);
}

} // namespace platform
