/*
 * Forks a process for each job and collects what they return. A child writes its text to a
 * temporary file opened before the fork, and the parent reads it once the child has ended well.
 * Results are stored by job number, so the order in which children finish does not matter.
 */
#include "report/Children.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <memory>
#include <system_error>
#include <thread>

namespace tools {
namespace {

/// A job that uses more processor time than this is taken to hang.
constexpr rlim_t LONGEST_JOB_SECONDS = 600;

using ResultFile = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

struct Child {
    int job = 0;
    ResultFile result;
};

// The lower limit of 1 covers a JOBS that is zero or not a number, and an unknown core count,
// which is reported as 0. With 0 no job would ever start.
std::size_t mostAtOnce() {
    const char* jobs = std::getenv("JOBS");
    return std::max(1, jobs ? std::atoi(jobs) : static_cast<int>(std::thread::hardware_concurrency()));
}

[[noreturn]] void work(const Child& child, const std::function<std::string(int)>& job) {
    const rlimit limit{LONGEST_JOB_SECONDS, LONGEST_JOB_SECONDS};
    ::setrlimit(RLIMIT_CPU, &limit);
    int status = EXIT_SUCCESS;
    try {
        std::fputs(job(child.job).c_str(), child.result.get());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        status = EXIT_FAILURE;
    }
    // The ordinary way out, since that is where leaks are looked for.
    std::exit(status);
}

std::string contentOf(std::FILE* file) {
    std::string text;
    // Parent and child share one file position, which the child's writing has left at the end.
    std::rewind(file);
    for (int character = 0; (character = std::fgetc(file)) != EOF;) {
        text += static_cast<char>(character);
    }
    return text;
}

} // namespace

std::vector<JobResult> runInChildren(int count, const std::function<std::string(int)>& job) {
    std::vector<JobResult> results(count);
    std::map<pid_t, Child> running;
    // Starts jobs while there is room, otherwise waits for one to end. With 5 jobs and JOBS=2,
    // jobs 0 and 1 start, and each that ends makes room for the next.
    for (int next = 0; next < count || !running.empty();) {
        if (next < count && running.size() < mostAtOnce()) {
            Child child{next++, {std::tmpfile(), std::fclose}};
            // Text still in the buffers would be copied by the fork and written out twice.
            std::fflush(nullptr);
            const pid_t id = child.result ? ::fork() : -1;
            if (id < 0) {
                throw std::system_error(errno, std::generic_category(), "cannot start a job");
            }
            if (id == 0) {
                work(child, job);
            }
            running.emplace(id, std::move(child));
        } else if (int status = 0; const auto ended = running.extract(::wait(&status))) {
            // Zero means a normal exit with code 0; a signal or another code leaves the result
            // empty.
            if (status == 0) {
                results[ended.mapped().job] = contentOf(ended.mapped().result.get());
            }
        }
    }
    return results;
}

} // namespace tools
