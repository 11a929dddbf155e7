/*
 * Runs a program and waits for it, with empty input and with both output streams going to one
 * scratch file. That text becomes the result on success and the error message on failure. A file,
 * unlike a pipe, cannot fill up and stall the child while the parent waits.
 */
#include "pack/support/Program.h"

#include "pack/support/Files.h"
#include "platform/data/DataError.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <iterator>
#include <sstream>

namespace tools::pack {

std::string runProgram(Words command) {
    // The pointers lead into `command`, which must stay unchanged until the spawn; a null ends the
    // list.
    std::vector<char*> arguments;
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    const ScratchFolder scratch;
    const Path log = scratch / "output.txt";
    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT,
                                     S_IRUSR | S_IWUSR);
    // Must follow the opening of standard output, which it copies.
    posix_spawn_file_actions_adddup2(&streams, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], &streams, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    if (error)
        throw platform::DataError(std::strerror(error), command[0]);

    int status = 0;
    // The raw status is zero only for a normal exit with code 0, so death by a signal fails too.
    if (waitpid(child, &status, 0) != child || status != 0)
        throw platform::DataError(readText(log), command[0] + " failed");
    return readText(log);
}

Words splitWords(const std::string& text) {
    std::istringstream in(text);
    return Words(std::istream_iterator<std::string>(in), {});
}

} // namespace tools::pack
