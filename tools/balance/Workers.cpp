/*
 * Deals numbered jobs out to forked processes and puts their results back in order. Each child
 * writes its share as one JSON array into a temporary file opened before the fork, and the parent
 * reads the files once every child has ended well.
 */
#include "balance/Workers.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

namespace tools::balance {
namespace {

using nlohmann::json;

struct Worker {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> results{std::tmpfile(), std::fclose};
    pid_t process = -1;
};

[[noreturn]] void doShare(int first, int stride, int count, const std::function<json(int)>& work,
                          std::FILE* out) {
    try {
        json results = json::array();
        // With 3 processes and 8 jobs, the child that starts at 1 does 1, 4 and 7.
        for (int index = first; index < count; index += stride) {
            results.push_back(work(index));
        }
        // `_exit` skips the cleanup that belongs to the parent, and with it the flushing of
        // buffers, so the file is flushed by hand. The comparison is false, and the status 0, when
        // both calls succeed.
        _exit(std::fputs(results.dump().c_str(), out) < 0 || std::fflush(out) != 0);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        _exit(1);
    }
}

bool succeeds(const Worker& worker) {
    int status = 0;
    // A failed fork leaves -1, which `waitpid` would take to mean any child.
    return worker.process > 0 && waitpid(worker.process, &status, 0) > 0 && status == 0;
}

} // namespace

json inProcesses(int processes, int count, const std::function<json(int)>& work) {
    std::vector<Worker> workers(std::min(processes, count));
    const int stride = static_cast<int>(workers.size());
    for (int first = 0; first < stride; ++first) {
        Worker& worker = workers[first];
        if (worker.results && (worker.process = fork()) == 0) {
            doShare(first, stride, count, work, worker.results.get());
        }
    }
    // Counting visits every worker, so all children have been waited for before this throws.
    if (std::count_if(workers.begin(), workers.end(), succeeds) != stride) {
        throw std::runtime_error("a game could not be played to its end");
    }

    json results = json::array();
    for (int first = 0; first < stride; ++first) {
        std::FILE* file = workers[first].results.get();
        // Parent and child share one file position, which the child left at the end.
        std::rewind(file);
        int index = first;
        for (json& result : json::parse(file)) {
            // Writing past the end of a JSON array fills the gap with nulls, which the later
            // shares then replace.
            results[index] = std::move(result);
            index += stride;
        }
    }
    return results;
}

} // namespace tools::balance
