#include "platform/desktop/LargePages.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(LargePagesTest, AsksForLargePagesAndKeepsWhateverElseTheEnvironmentSet) {
    const struct {
        const char* tunables;
        std::optional<std::string> restartWith;
    } cases[] = {
        {nullptr, "glibc.malloc.hugetlb=1"},
        {"", "glibc.malloc.hugetlb=1"},
        {"glibc.malloc.arena_max=2", "glibc.malloc.arena_max=2:glibc.malloc.hugetlb=1"},
        // Already restarted, or the person starting it chose: no restart, so no loop either.
        {"glibc.malloc.hugetlb=1", std::nullopt},
        {"glibc.malloc.hugetlb=0", std::nullopt},
        {"glibc.malloc.arena_max=2:glibc.malloc.hugetlb=0", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(withLargePages(c.tunables), c.restartWith) << (c.tunables ? c.tunables : "(none)");
    }
}

} // namespace
} // namespace platform
