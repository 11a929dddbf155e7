/*
 * Starts a program and tracks it until its exit status has been collected. All waiting goes
 * through reap(), which stores the status once; from then on the process id is no longer used,
 * since the system may give it to another process.
 */
#include "player/ChildProcess.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <system_error>

namespace tools::player {

ChildProcess::ChildProcess(std::vector<std::string> command) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);
    if (const int error = ::posix_spawnp(&id_, arguments[0], nullptr, nullptr, arguments.data(), environ)) {
        throw std::system_error(error, std::generic_category(), command[0]);
    }
}

ChildProcess::~ChildProcess() {
    // Blocks until the child has ended.
    end(SIGTERM);
}

bool ChildProcess::running() {
    reap(WNOHANG);
    return !status_;
}

int ChildProcess::wait() {
    reap(0);
    // The -1 means that waiting failed and no status is known.
    return status_.value_or(-1);
}

int ChildProcess::end(int signal) {
    if (running()) {
        ::kill(id_, signal);
    }
    return wait();
}

void ChildProcess::reap(int options) {
    int status = 0;
    // With WNOHANG, waitpid() gives 0 while the child runs, so nothing is stored. Interrupted
    // calls are repeated. Death by SIGTERM, 15, is stored as 143.
    if (!status_ && TEMP_FAILURE_RETRY(::waitpid(id_, &status, options)) == id_) {
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
}

} // namespace tools::player
