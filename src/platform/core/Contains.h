/*
 * Searches a range, a built-in array included, from its start for an equal value.
 */
#pragma once

#include <algorithm>
#include <iterator>

namespace platform {

template <typename Range, typename Value>
bool contains(const Range& range, const Value& value) {
    return std::find(std::begin(range), std::end(range), value) != std::end(range);
}

} // namespace platform
