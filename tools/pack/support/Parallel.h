#pragma once

#include <algorithm>
#include <atomic>
#include <future>
#include <iterator>
#include <thread>
#include <type_traits>
#include <vector>

namespace tools::pack {

/// Gives `work(item)` for each item, in order, computed on every core. An exception is passed on.
template <typename Items, typename Work>
auto parallelMap(const Items& items, const Work& work) {
    std::vector<std::invoke_result_t<Work, decltype(items[0])>> results(std::size(items));
    std::atomic<std::size_t> next = 0;
    const auto drain = [&] {
        for (std::size_t i = next++; i < results.size(); i = next++)
            results[i] = work(items[i]);
    };
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::future<void>> workers(std::min(cores, results.size()));
    for (auto& worker : workers)
        worker = std::async(std::launch::async, drain);
    for (auto& worker : workers)
        worker.get();
    return results;
}

} // namespace tools::pack
