#pragma once

#include <cstddef>
#include <vector>

namespace platform {

/// Remembers where one pass over objects scattered on the heap went, and follows it on the next pass: at
/// each visit, memory is asked for what the last pass visited a few visits later. Frames repeat one another
/// closely, so the waits for memory overlap instead of following one another, one object at a time. A
/// remembered address may be stale by the time it is asked for, which does no harm: asking memory ahead
/// never faults and changes nothing.
class MemoryTrail {
public:
    /// Asks `ahead` visits ahead. A pass remembers its first `remembered` visits, so that none allocates.
    explicit MemoryTrail(std::size_t ahead, std::size_t remembered = 4096);

    /// A new pass: the one that ended is followed.
    void restart();
    /// A new pass, of something else: nothing is followed.
    void forget() { last_.count = next_.count = 0; }
    /// The pass reads `lines` lines of memory from `start` on.
    void visit(const void* start, std::size_t lines) {
        if (next_.count < next_.visits.size()) {
            next_.visits[next_.count++] = {start, lines};
        }
        if (const std::size_t later = made_++ + ahead_; later < last_.count) {
            askFor(last_.visits[later]);
        }
    }

private:
    struct Visit {
        const void* start = nullptr;
        std::size_t lines = 0;
    };
    struct Pass {
        std::vector<Visit> visits; ///< Of a fixed length.
        std::size_t count = 0;
    };

    static void askFor(const Visit& visit);

    std::size_t ahead_;
    Pass last_;
    Pass next_;
    std::size_t made_ = 0;
};

} // namespace platform
