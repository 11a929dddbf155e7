/*
 * Collects measurements as their constants are constructed, and hands out a copy sorted by name,
 * because the order of construction across source files is not fixed.
 */
#include "bench/Measurement.h"

#include <algorithm>

namespace tools::bench {
namespace {

/// Filled before `main` begins, and only read afterwards.
std::vector<Section>& registry() {
    // Local to the function, so it exists by the first registration, whichever file's constants
    // come first.
    static std::vector<Section> measurements;
    return measurements;
}

} // namespace

Measurement::Measurement(const char* name, Figures (*measure)()) {
    registry().push_back({name, measure});
}

std::vector<Section> Measurement::all() {
    auto sorted = registry();
    std::sort(sorted.begin(), sorted.end(),
              [](const Section& a, const Section& b) { return a.name < b.name; });
    return sorted;
}

} // namespace tools::bench
