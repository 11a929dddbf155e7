#pragma once

#include <iterator>

namespace platform {

/// A container seen from its last element to its first.
template <typename Range>
struct Reversed {
    Range& range;

    auto begin() const { return std::rbegin(range); }
    auto end() const { return std::rend(range); }
};

template <typename Range>
Reversed<Range> reversed(Range& range) {
    return {range};
}

} // namespace platform
