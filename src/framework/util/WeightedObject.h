#pragma once

#include "platform/core/Random.h"
#include "platform/core/Reversed.h"

#include <vector>

namespace framework {

/// One possible outcome of a random choice.
template <typename Value>
struct WeightedObject {
    Value value{};
    double weight = 0;
};

template <typename Value>
using Distribution = std::vector<WeightedObject<Value>>;

template <typename Value>
double totalWeight(const Distribution<Value>& distribution) {
    double total = 0;
    for (const auto& entry : platform::reversed(distribution)) {
        total += entry.weight;
    }
    return total;
}

/// The value that a draw from [0, 1) picks, with the spans laid out from the last entry to the first. Null
/// when no entry has any weight.
template <typename Value>
const Value* getValueFromDistribution(const Distribution<Value>& distribution, double draw) {
    const double target = draw * totalWeight(distribution);
    double reached = 0;
    for (const auto& entry : platform::reversed(distribution)) {
        reached += entry.weight;
        if (entry.weight > 0 && reached >= target) {
            return &entry.value;
        }
    }
    return nullptr;
}

template <typename Value>
const Value* getRandValueFromDistribution(const Distribution<Value>& distribution, platform::Random& random) {
    return getValueFromDistribution(distribution, random.next());
}

/// Scales the weights to a sum of 1. Weights that sum to 0 stay as they are.
template <typename Value>
void normalizeDistribution(Distribution<Value>& distribution) {
    const double total = totalWeight(distribution);
    const double factor = total == 0 ? 1 : 1 / total;
    for (auto& entry : distribution) {
        entry.weight *= factor;
    }
}

} // namespace framework
