/*
 * Manages the two visit lists of a trail and issues the prefetches, one for each line of a
 * remembered visit.
 */
#include "platform/core/MemoryTrail.h"

#include <utility>

namespace platform {

namespace {

constexpr std::size_t LINE = 64;

} // namespace

MemoryTrail::MemoryTrail(std::size_t ahead, std::size_t remembered) : ahead_(ahead) {
    last_.visits.resize(remembered);
    next_.visits.resize(remembered);
}

void MemoryTrail::restart() {
    // Swapping keeps both buffers; the older pass is then overwritten from its start.
    std::swap(last_, next_);
    next_.count = 0;
    made_ = 0;
}

void MemoryTrail::askFor(const Visit& visit) {
    const auto* start = static_cast<const char*>(visit.start);
    for (std::size_t line = 0; line < visit.lines; ++line) {
        __builtin_prefetch(start + line * LINE);
    }
}

} // namespace platform
