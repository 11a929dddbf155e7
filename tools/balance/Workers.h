#pragma once

#include <nlohmann/json.hpp>

#include <functional>

namespace tools::balance {

/// Gives `work(0)` to `work(count - 1)` as an array. A process holds one game at a time, so the work is dealt
/// out to child processes. Throws when any of it has thrown or crashed.
nlohmann::json inProcesses(int processes, int count, const std::function<nlohmann::json(int)>& work);

} // namespace tools::balance
