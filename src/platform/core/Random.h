#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <utility>

namespace platform {

/// The game's dice. A seed gives the same sequence with every compiler and standard library.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// Uniform in [0, 1), by SplitMix64.
    double next() {
        std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
        bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
        return static_cast<double>((bits ^ (bits >> 31)) >> 11) * 0x1p-53;
    }

    double between(double low, double high) { return low + next() * (high - low); }

    /// Uniform in [0, count).
    std::size_t index(std::size_t count) {
        return static_cast<std::size_t>(next() * static_cast<double>(count));
    }

    /// One element of a list that is not empty.
    template <typename List>
    auto& pick(List& list) {
        return list[index(std::size(list))];
    }

    template <typename List>
    void shuffle(List& list) {
        for (std::size_t left = std::size(list); left > 1; --left) {
            std::swap(list[left - 1], list[index(left)]);
        }
    }

private:
    std::uint64_t state_;
};

} // namespace platform
