/*
 * Checks how listeners, subscriptions and a dispatcher behave as each comes and goes, even in the
 * middle of a dispatch. Most checks read a string that the listeners append to, so it records both
 * who was called and in what order.
 */
#include "platform/core/Event.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

constexpr Event<> EVENT_PING{"ping"};
constexpr Event<const std::string&> EVENT_SAID{"said"};

TEST(Events, ReachTheirOwnListenersInOrderUntilTheSubscriptionEnds) {
    EventDispatcher source;
    std::string heard;
    Subscriptions subscriptions;
    subscriptions.add(source, EVENT_SAID, [&](const std::string& word) { heard += word; });
    subscriptions.add(source, EVENT_PING, [&] { heard += "!"; });
    {
        // This subscription ends with the block, so only "a" is followed by a dot. The listener
        // may leave out the event's argument.
        const Subscription second = source.on(EVENT_SAID, [&] { heard += "."; });
        source.dispatch(EVENT_SAID, "a");
    }
    source.dispatch(EVENT_SAID, "b");
    subscriptions.remove(source, EVENT_SAID);
    source.dispatch(EVENT_SAID, "c");
    source.dispatch(EVENT_PING);
    EXPECT_EQ(heard, "a.b!");
}

TEST(Events, AListenerRemovedInMidDispatchIsSkippedAndOneAddedWaits) {
    EventDispatcher source;
    std::string heard;
    Subscription first, removed, added;
    // The listener cancels itself and then still reads its capture, so the dispatcher must keep
    // the callable alive until the call returns.
    first = source.on(EVENT_PING, [&, mark = std::string(40, '1')] {
        first.cancel();
        removed.cancel();
        added = source.on(EVENT_PING, [&] { heard += "3"; });
        heard += mark.front();
    });
    removed = source.on(EVENT_PING, [&] { heard += "2"; });
    source.dispatch(EVENT_PING);
    EXPECT_EQ(heard, "1");
    source.dispatch(EVENT_PING);
    EXPECT_EQ(heard, "13");
}

TEST(Events, AListenerMayDestroyTheDispatcher) {
    auto source = std::make_unique<EventDispatcher>();
    // Both subscriptions outlive the dispatcher, so ending them later must not touch it.
    const Subscription killer = source->on(EVENT_PING, [&] { source.reset(); });
    const Subscription late = source->on(EVENT_PING, [] { FAIL() << "heard a dispatcher that is gone"; });
    source->dispatch(EVENT_PING);
    EXPECT_FALSE(late.active());
}

} // namespace
} // namespace platform
