/*
 * Checks that moving through the menus and scrolling lists settles into reuse. Both tests warm up
 * first, by visiting the screens or sweeping the list, and only then measure, so what is made once
 * on first use does not count as growth.
 */
#include "ScreenTest.h"

#include "app/gameplay/GameplayManager.h"

#include <malloc.h>
#include <set>

namespace app {
namespace {

using Objects = std::set<platform::DisplayObjectPtr>;

class ScreenUpkeep : public ScreenTest {
protected:
    // The journal is emptied first, so that what it gathered during the visits is not taken for a
    // leak. The figure is the bytes that the C library's allocator has handed out.
    std::size_t heapInUse() {
        player->host().journal() = {};
        player->step();
        return mallinfo2().uordblks;
    }
};

/// Hidden parts count too.
void collect(const platform::DisplayObjectPtr& object, Objects& seen) {
    // The set holds owning pointers, which keep every object seen alive: a new object cannot take
    // the address of a freed one and pass for it.
    seen.insert(object);
    if (const auto* container = dynamic_cast<platform::Container*>(object.get())) {
        for (const auto& child : container->children()) {
            collect(child, seen);
        }
    }
}

/// Scrolls from end to end, and counts the display objects that the list had not held before.
std::size_t newcomersInSweep(platform::List& list, Objects& seen) {
    const std::size_t before = seen.size();
    for (double position = 0; position <= list.maxScrollPosition(); position += 20) {
        list.setScrollPosition(position);
        // Collected at every stop, since a part that is in the tree for only some of the way would
        // be missed at the end.
        collect(list.shared_from_this(), seen);
    }
    return seen.size() - before;
}

TEST_F(ScreenUpkeep, AHundredVisitsLeakNothingAndLeaveThePoolsFull) {
    boot();
    // One round starts and ends on the main menu, so rounds can follow each other without a new
    // boot.
    const auto visitAll = [&] {
        for (const auto& [button, state] : {std::pair{"bottom/rightButton", GAME_STATE_SHOP},
                                            {"rightButtonC", GAME_STATE_MORE},
                                            {"bottom/leftButton", GAME_STATE_SCORES},
                                            {"leftButtonB", GAME_STATE_SETTINGS}}) {
            player->tapInto(button, state);
            player->tapInto("tab0", GAME_STATE_MAIN_MENU);
        }
        player->tapInto("bottom/centerButton", GAME_STATE_LEVEL_SELECTION);
        player->tapInto("rightButtonB", GAME_STATE_CHARACTER_SELECTION);
        player->tap("rightButtonB");
        player->tapInto("position0", GAME_STATE_CHARACTER_LINEUP);
        player->tapInto("button1", GAME_STATE_CHARACTER_SELECTION);
        player->tapInto("bottom/leftButton", GAME_STATE_LEVEL_SELECTION);
        player->tapInto("bottom/leftButton", GAME_STATE_MAIN_MENU);
    };
    // Ten rounds fill caches and pools before the baseline is taken.
    for (int visit = 0; visit < 10; ++visit) {
        visitAll();
    }
    const CharacterPools& pools = GameplayManager::instance().characterPools();
    const int idle = pools.getTotalCharacterInstances();
    const std::size_t warm = heapInUse();
    // Over a hundred rounds even a small leak adds up: about 328 bytes a round reach the 32 KB
    // allowed below.
    for (int visit = 0; visit < 100; ++visit) {
        visitAll();
    }
    // The allocator's own caches account for a few kilobytes either way.
    EXPECT_LT(heapInUse(), warm + 32 * 1024);
    // Characters made anew on each visit would raise the total, and ones not handed back would
    // show as loans.
    EXPECT_EQ(pools.getTotalCharacterInstances(), idle);
    EXPECT_EQ(pools.loanCount(), 0);
}

TEST_F(ScreenUpkeep, ScrollingAWarmListMakesNoDisplayObjects) {
    const auto expectReuse = [&](const char* name) {
        auto& list = player->get<platform::List>(name);
        Objects seen;
        // A range above 1000 gives at least 51 stops of 20, so the sweep really scrolls and does
        // not pass on a list that barely moves.
        EXPECT_GT(list.maxScrollPosition(), 1000) << name;
        newcomersInSweep(list, seen);
        newcomersInSweep(list, seen);
        // The first two sweeps fill `seen`; the third must meet nothing new.
        EXPECT_EQ(newcomersInSweep(list, seen), 0) << name;
    };
    boot().tapInto("bottom/leftButton", GAME_STATE_SCORES);
    expectReuse("products");
    player->tapInto("tab0", GAME_STATE_MAIN_MENU);
    player->tapInto("bottom/centerButton", GAME_STATE_LEVEL_SELECTION);
    expectReuse("strip");
    player->tapInto("rightButtonB", GAME_STATE_CHARACTER_SELECTION);
    player->tapInto("position2", GAME_STATE_CHARACTER_LINEUP);
    expectReuse("strip");
}

} // namespace
} // namespace app
