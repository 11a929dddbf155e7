#pragma once

#include <chrono>
#include <cstddef>
#include <vector>

namespace tools::bench {

/// How often this thread has called `operator new`. What C libraries take from `malloc` is not counted.
std::size_t allocationCount();
/// How often this thread has taken memory from the C library's heap, for whatever library, `operator new`
/// included. Under the address sanitizer, which keeps the heap itself, only `operator new` is counted.
std::size_t heapAllocationCount();

template <typename Work>
std::size_t allocationsIn(Work&& work) {
    const std::size_t before = allocationCount();
    work();
    return allocationCount() - before;
}

template <typename Work>
std::size_t heapAllocationsIn(Work&& work) {
    const std::size_t before = heapAllocationCount();
    work();
    return heapAllocationCount() - before;
}

template <typename Work>
double millisecondsOf(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// The value that this share (0 to 1) of the samples does not exceed.
double percentile(std::vector<double> samples, double share);

inline double median(std::vector<double> samples) {
    return percentile(std::move(samples), 0.5);
}

} // namespace tools::bench
