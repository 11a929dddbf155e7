/*
 * Checks which cores threads may use around a GameCore, by asking the kernel for their affinity.
 * Threads started after its construction get all cores but the kept one, take puts the calling
 * thread on that core alone, and the end of the object gives the old cores back. As this changes
 * the calling thread, the checks run on threads made by onAThreadWith.
 */
#include "platform/desktop/GameCore.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace platform {
namespace {

cpu_set_t coresOfThisThread() {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    // The 0 stands for the calling thread, not for the whole process.
    sched_getaffinity(0, sizeof cores, &cores);
    return cores;
}

std::vector<int> listed(const cpu_set_t& cores) {
    std::vector<int> list;
    for (int core = 0; core < CPU_SETSIZE; ++core) {
        if (CPU_ISSET(core, &cores)) {
            list.push_back(core);
        }
    }
    return list;
}

/// On a thread of its own, which may use the first `cores` of the machine's (all of them for 0), so that
/// the test's own thread keeps its cores.
template <typename Check>
void onAThreadWith(int cores, Check check) {
    // The thread is joined at once, so capturing by reference is fine. A failed ASSERT leaves only
    // this lambda: the check is skipped and the failure still counts.
    std::thread([&] {
        if (cores > 0) {
            const std::vector<int> all = listed(coresOfThisThread());
            ASSERT_GE(all.size(), static_cast<std::size_t>(cores));
            cpu_set_t some;
            CPU_ZERO(&some);
            // Picks from the cores allowed here, which need not start at 0 or be adjacent: of 2, 3
            // and 6, two cores are 2 and 3.
            for (int index = 0; index < cores; ++index) {
                CPU_SET(all[static_cast<std::size_t>(index)], &some);
            }
            ASSERT_EQ(sched_setaffinity(0, sizeof some, &some), 0);
        }
        check();
    }).join();
}

TEST(GameCoreTest, ThreadsStartedBeforeItIsTakenKeepOffTheCoreThatTheGameThreadThenTakes) {
    if (listed(coresOfThisThread()).size() < 4) {
        GTEST_SKIP() << "fewer than four cores here";
    }
    onAThreadWith(0, [] {
        const std::vector<int> before = listed(coresOfThisThread());
        {
            GameCore game;
            ASSERT_GE(game.core(), 0) << "a machine of four cores or more keeps one for the game thread";
            std::vector<int> others = before;
            std::erase(others, game.core());

            std::vector<int> worker;
            // Must come before take: a new thread inherits the affinity of the one that starts it,
            // and would afterwards be confined to the game's core.
            std::thread([&] { worker = listed(coresOfThisThread()); }).join();
            EXPECT_EQ(worker, others) << "a thread started while the core is kept may run anywhere else";

            game.take();
            EXPECT_EQ(listed(coresOfThisThread()), std::vector<int>{game.core()})
                << "the game thread runs on the kept core alone";
        }
        // Checked outside the inner braces, once the destructor of GameCore has run.
        EXPECT_EQ(listed(coresOfThisThread()), before) << "once it is gone, the thread has its cores back";
    });
}

TEST(GameCoreTest, WithFewerThanFourCoresEveryThreadKeepsThemAll) {
    // Three are enough, because onAThreadWith cuts a larger machine down to three.
    if (listed(coresOfThisThread()).size() < 3) {
        GTEST_SKIP() << "fewer than three cores here";
    }
    onAThreadWith(3, [] {
        const std::vector<int> before = listed(coresOfThisThread());
        GameCore game;
        // -1 means that no core is kept, and take must then leave the thread's cores alone.
        EXPECT_EQ(game.core(), -1);
        game.take();
        EXPECT_EQ(listed(coresOfThisThread()), before) << "three cores are left to the rasteriser and all";
    });
}

} // namespace
} // namespace platform
