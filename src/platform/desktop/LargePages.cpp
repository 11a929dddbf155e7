#include "platform/desktop/LargePages.h"

#include <cstdlib>
#include <unistd.h>

namespace platform {
namespace {

constexpr const char* TUNABLES = "GLIBC_TUNABLES";
constexpr const char* SETTING = "glibc.malloc.hugetlb";

} // namespace

std::optional<std::string> withLargePages(const char* tunables) {
    const std::string chosen = tunables ? tunables : "";
    // Whoever set it, this program before its restart or the person starting it, has the last word.
    if (chosen.find(SETTING) != std::string::npos) {
        return std::nullopt;
    }
    return (chosen.empty() ? "" : chosen + ":") + SETTING + "=1";
}

void restartWithLargePages(char** argv) {
    const char* tunables = std::getenv(TUNABLES);
    const std::string before = tunables ? tunables : "";
    const std::optional<std::string> wanted = withLargePages(tunables);
    if (!wanted || setenv(TUNABLES, wanted->c_str(), 1) != 0) {
        return;
    }
    execv("/proc/self/exe", argv);
    // Not restarted: carry on in small pages, as before.
    tunables ? setenv(TUNABLES, before.c_str(), 1) : unsetenv(TUNABLES);
}

} // namespace platform
