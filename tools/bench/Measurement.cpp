#include "bench/Measurement.h"

#include <algorithm>
#include <string_view>

namespace tools::bench {
namespace {

/// Filled before `main` begins, and only read afterwards.
std::vector<const Measurement*>& registry() {
    static std::vector<const Measurement*> measurements;
    return measurements;
}

} // namespace

Measurement::Measurement(const char* name, Figures (*measure)()) : name_(name), measure_(measure) {
    registry().push_back(this);
}

std::vector<const Measurement*> Measurement::all() {
    auto sorted = registry();
    std::sort(sorted.begin(), sorted.end(),
              [](auto* a, auto* b) { return std::string_view(a->name()) < b->name(); });
    return sorted;
}

} // namespace tools::bench
