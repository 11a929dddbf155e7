#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tools {

/// What a job handed back. Nothing when it threw, crashed, leaked or hung; it has then said why on stderr.
using JobResult = std::optional<std::string>;

/// Runs `job(0)` to `job(count - 1)`, each in a process of its own, so that a crash ends only that job and a
/// leak is put down to it. As many run at once as $JOBS says, or as there are cores.
std::vector<JobResult> runInChildren(int count, const std::function<std::string(int)>& job);

} // namespace tools
