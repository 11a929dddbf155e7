#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace tools::player {

/// A program that has been started, and that does not outlive this object.
class ChildProcess {
public:
    /// Looks the command up in PATH, and throws when it cannot be started.
    explicit ChildProcess(std::vector<std::string> command);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    bool running();
    /// Gives its exit status, or 128 and the number of the signal that ended it.
    int wait();
    /// Sends a signal, and waits.
    int end(int signal);

private:
    void reap(int options);

    pid_t id_ = 0;
    std::optional<int> status_;
};

} // namespace tools::player
