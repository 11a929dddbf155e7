/*
 * Checks the state stack by logging its transition events as text and comparing their order. The
 * fixture writes a window configuration, registers the probe window, loads a table of five states
 * and subscribes to seven events. Tests push, pop or set states, let time pass with settle, and
 * then look at the log, the stack and the windows. The whole suite runs twice, with animated
 * windows and with instant ones, so a rule has to hold both when a transition takes time and when
 * it ends within the call.
 */
#include "framework/CoreFixture.h"
#include "framework/core/ExtButton.h"
#include "framework/states/GameState.h"
#include "framework/states/StateActions.h"
#include "platform/data/Format.h"

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

namespace framework {
namespace {

using platform::Json;
using Log = std::vector<std::string>;

/// Remembers the data that it was built with, and is filled by one button.
struct ProbeWindow : ManagedWindow {
    void init(platform::Record data) override {
        builtWith = data["n"].integer();
        add<ExtButton>("button")->setSize(100, 100);
    }
    void adjustContent() override { ++layouts; }

    // The value -1 marks a window whose init has not run.
    int builtWith = -1;
    int layouts = 0;
};

/// Runs with windows that animate and with windows that do not. B hides what it covers, and C is cached.
class StateMachineTest : public CoreFixture, public testing::WithParamInterface<bool> {
protected:
    StateMachineTest() {
        // Without animations a transition finishes inside the call that starts it, which is the
        // Instant half of the suite.
        const std::string animations =
            animated() ? R"(<showAnimation duration="0.2"/><hideAnimation duration="0.2"/>)" : "";
        start(platform::format(R"(<window>%s<components><button>
            <triggerAction action="framework::ActionPushGameState" state="B" data='{"n": 7}'/>
            </button></components></window>)",
                               animations));
        // Must come before the table is loaded, because loading it already builds the window of
        // "eager" by this class name.
        ClassRegistry::instance().add<ManagedWindow, ProbeWindow>("probe");
        const Json bare{{"id", "bare"}, {"class-name", "framework::GameState"}};
        const Json eager{{"id", "eager"},
                         {"class-name", "framework::GameState"},
                         {"window", {{"class-name", "probe"}, {"name", "window"}}}};
        const Json table{
            {"game-states",
             {{"state", {entry("A", ""), entry("B", "hide-previous"), entry("C", "cache"), bare, eager}}}}};
        // The listeners below are added after this, so the log starts empty of anything that
        // loading the table does.
        states().init(table);
        for (const auto* event : {&EVENT_ENTER_STARTED, &EVENT_ENTER_FINISHED, &EVENT_EXIT_STARTED,
                                  &EVENT_EXIT_FINISHED, &EVENT_YIELD, &EVENT_RAISE, &EVENT_DUMP}) {
            subscriptions.add(states(), *event, [this, event](const TransitionData& transition) {
                // The first six characters of the event name are cut off. Where there is no state
                // to come from, the id is empty, as in "ENTER_STARTED >A".
                log.push_back(platform::format("%s %s>%s", event->name.substr(6), transition.fromId(),
                                               transition.toId()));
            });
        }
    }

    // Builds the table entry of a state with a lazy probe window and one extra window flag, such
    // as "cache" for C.
    static Json entry(const char* id, const char* flag) {
        return {{"id", id},
                {"class-name", "framework::GameState"},
                {"window",
                 {{"class-name", "probe"}, {"name", "window"}, {"lazy-instantiation", "1"}, {flag, "1"}}}};
    }

    static bool animated() { return GetParam(); }
    static StateManager& states() { return GameBase::states(); }
    static ProbeWindow* window(const char* id) { return windowOf<ProbeWindow>(id); }

    /// Lets the transitions end, and gives the events since the last call.
    Log settle() {
        // One second outlasts the 0.2 s animations. Emptying the log here means that the next call
        // reports new events only.
        host.run(1);
        return std::exchange(log, {});
    }

    // Settles after each push, since a push during a transition would be dropped. This also clears
    // the log, so tests see just the events that follow.
    void stackUp(std::initializer_list<const char*> ids) {
        for (const char* id : ids) {
            states().pushState(id);
            settle();
        }
    }

    // Lists the ids from the bottom up: A with B on top gives "AB".
    static std::string stack() {
        std::string ids;
        for (const State* state : states().stack()) {
            ids += state->id();
        }
        return ids;
    }

    /// Runs `action` inside the next such event only.
    void once(const platform::Event<const TransitionData&>& event, std::function<void()> action) {
        hook = states().on(event, [this, action] {
            // Cancels before acting, because the action may start a transition that sends the same
            // event again.
            hook.cancel();
            action();
        });
    }

    Log log;
    platform::Subscriptions subscriptions;
    platform::Subscription hook;
};

INSTANTIATE_TEST_SUITE_P(Windows, StateMachineTest, testing::Bool(),
                         [](const auto& run) { return run.param ? "Animated" : "Instant"; });

TEST_P(StateMachineTest, PushAndPopReportInOrder) {
    states().pushState("A");
    EXPECT_EQ(settle(), (Log{"ENTER_STARTED >A", "ENTER_FINISHED >A"}));

    states().pushState("B");
    // An animated push is still under way when the call returns, an instant one is over. A is
    // hidden by then in both cases.
    EXPECT_EQ(states().transitioning(), animated());
    EXPECT_FALSE(window("A")->visible());
    EXPECT_EQ(settle(), (Log{"YIELD A>B", "ENTER_STARTED A>B", "ENTER_FINISHED A>B"}));

    states().popState();
    // A comes back once B has finished its exit: at once without animations, otherwise after
    // settling.
    EXPECT_EQ(window("A")->visible(), !animated());
    EXPECT_EQ(settle(), (Log{"EXIT_STARTED B>A", "EXIT_FINISHED B>A", "RAISE B>A"}));
    EXPECT_TRUE(window("A")->visible());
    // B is not cached, so its window is gone after the exit.
    EXPECT_EQ(window("B"), nullptr);
}

TEST_P(StateMachineTest, SetLeavesTheWholeStackOrRaisesAStackedStateAtOnce) {
    stackUp({"A", "B"});
    states().setState("C", {{"n", 3}});
    // C is not on the stack, so everything on it has to go: B on top is dumped without an exit,
    // and A at the bottom is the one that exits. C then enters with no state to come from.
    EXPECT_EQ(settle(), (Log{"DUMP B>C", "EXIT_STARTED A>C", "EXIT_FINISHED A>C", "ENTER_STARTED >C",
                             "ENTER_FINISHED >C"}));
    EXPECT_EQ(window("C")->builtWith, 3);

    // The stack is now C, B, A, so C can be raised from the bottom. The states above it are dumped
    // from the top down, and the log is read without settling because no animation is involved.
    stackUp({"B", "A"});
    states().setState("C");
    EXPECT_EQ(log, (Log{"DUMP A>C", "DUMP B>C", "RAISE A>C"}));
    EXPECT_EQ(stack(), "C");
    EXPECT_TRUE(window("C")->visible());
}

TEST_P(StateMachineTest, RequestsThatMakeNoSenseSendNothing) {
    states().popState();
    stackUp({"A"});
    states().popState();
    stackUp({"B"});
    states().pushState("A");
    states().pushState("unknown");
    states().setState("unknown");
    states().setState("B");
    // The log was last emptied when B was pushed, so this covers the four requests after that. The
    // two early pops show in the stack, which would not read "AB" if one of them had removed a
    // state.
    EXPECT_EQ(settle(), Log{});
    EXPECT_EQ(stack(), "AB");
}

TEST_P(StateMachineTest, RequestsDuringATransitionAreDropped) {
    stackUp({"A"});
    for (const auto* event : {&EVENT_YIELD, &EVENT_ENTER_STARTED, &EVENT_EXIT_STARTED}) {
        // The hook for EXIT_STARTED stays armed through the push and fires in the pop; the other
        // two fire during the push. In each case all three requests inside it must come to
        // nothing.
        once(*event, [] {
            states().pushState("C");
            states().setState("C");
            states().popState();
        });
        stackUp({"B"});
        EXPECT_EQ(stack(), "AB");
        states().popState();
        settle();
        EXPECT_EQ(stack(), "A");
    }
}

TEST_P(StateMachineTest, AListenerOfEnterFinishedStartsTheNextTransitionAndRefillsTheRecord) {
    stackUp({"A"});
    // The push of C runs inside the event that reports B.
    once(EVENT_ENTER_FINISHED, [] { states().pushState("C"); });
    std::string seenLast;
    // Subscribed after the hook, so it hears of B's arrival when the hook has already pushed C.
    // The record is shared and has been refilled, so it reads C both times, hence "CC".
    const auto later =
        states().on(EVENT_ENTER_FINISHED, [&](const TransitionData& t) { seenLast += t.toId(); });
    states().pushState("B");

    EXPECT_EQ(settle(), (Log{"YIELD A>B", "ENTER_STARTED A>B", "ENTER_FINISHED A>B", "YIELD B>C",
                             "ENTER_STARTED B>C", "ENTER_FINISHED B>C"}));
    EXPECT_EQ(seenLast, "CC");
}

TEST_P(StateMachineTest, SettingAStackedStateFromExitFinishedRaisesItExactlyOnce) {
    stackUp({"A", "B", "C"});
    // C has left by now, and the set replaces the return to B: B is dumped and A raised, with no
    // RAISE C>B beside it.
    once(EVENT_EXIT_FINISHED, [] { states().setState("A"); });
    states().popState();
    EXPECT_EQ(settle(), (Log{"EXIT_STARTED C>B", "EXIT_FINISHED C>B", "DUMP B>A", "RAISE B>A"}));

    states().popState();
    EXPECT_EQ(settle(), Log{}) << "the set's target is forgotten once the exit has finished, so the last "
                                  "state cannot be popped in favour of itself";
    EXPECT_EQ(stack(), "A");
}

TEST_P(StateMachineTest, AStateThatIsPushedAgainFromItsOwnExitGetsALivingWindow) {
    stackUp({"A", "B"});
    // B asks for itself while its old window is being taken down. The new window must be built
    // with the new data and survive the end of that exit.
    once(EVENT_EXIT_FINISHED, [] { states().pushState("B", {{"n", 2}}); });
    states().popState();
    settle();

    ASSERT_NE(window("B"), nullptr);
    EXPECT_EQ(window("B")->builtWith, 2);
    EXPECT_TRUE(window("B")->showing());
}

TEST_P(StateMachineTest, TheTargetOfASetThatDidNothingIsEnteredAgainByTheNextPop) {
    stackUp({"A", "B"});
    // B is already on top, so nothing moves, but B is remembered as the target. The pop that
    // follows takes B out and enters it again instead of raising A.
    states().setState("B");
    states().popState();
    settle();
    EXPECT_EQ(stack(), "AB");
}

TEST_P(StateMachineTest, AnEnterThatFinishesForgetsTheSetThatLedToIt) {
    states().setState("A");
    settle();
    stackUp({"B"});
    states().popState();
    // If the earlier set to A were still remembered, A would be entered here rather than raised.
    EXPECT_EQ(settle(), (Log{"EXIT_STARTED B>A", "EXIT_FINISHED B>A", "RAISE B>A"}))
        << "a set that has been carried out no longer takes the place of the state below";
}

TEST_P(StateMachineTest, ACachedWindowIsBuiltOnceUnlessItIsDumped) {
    stackUp({"A"});
    // Returns the number that C's window was built with, which tells a new window from a reused
    // one.
    const auto enterWith = [&](int n) {
        states().pushState("C", {{"n", n}});
        settle();
        return window("C")->builtWith;
    };
    EXPECT_EQ(enterWith(1), 1);
    EXPECT_TRUE(window("A")->visible()) << "only a window that hides the previous one hides it";
    states().popState();
    settle();
    EXPECT_EQ(window("C")->parent(), nullptr) << "a hidden window leaves the game root";
    // The cached window is used again, so it still carries the 1 of its first build and the new
    // data does not reach init.
    EXPECT_EQ(enterWith(2), 1);
    EXPECT_TRUE(window("C")->showing());
    EXPECT_EQ(window("C")->layouts, 2) << "a window is laid out on every enter";
    // A is below C on the stack, so this dumps C along with its cached window, and the next enter
    // builds one with 3.
    states().setState("A");
    EXPECT_EQ(enterWith(3), 3);
}

TEST_P(StateMachineTest, AWindowNamedByClassIsBuiltWithTheTableUnlessItIsLazyAndALaterEntryWins) {
    EXPECT_NE(windowOf<ProbeWindow>("eager"), nullptr);
    // A is marked as lazy, so it has no window until it is entered.
    EXPECT_EQ(window("A"), nullptr);

    // Loading a second table with an entry for A replaces the first one, and this entry has no
    // window.
    states().init(
        Json{{"game-states", {{"state", {{{"id", "A"}, {"class-name", "framework::GameState"}}}}}}});
    states().pushState("A");
    EXPECT_EQ(log, (Log{"ENTER_STARTED >A", "ENTER_FINISHED >A"})) << "A has lost its window";
}

TEST_P(StateMachineTest, StateActionsHandOverTheirStateAndTheirConfiguredData) {
    std::string data;
    for (const auto* event : {&EVENT_ENTER_STARTED, &EVENT_EXIT_STARTED}) {
        // Collects the data as it stands when an enter or an exit starts. States that are dumped
        // or raised add nothing.
        subscriptions.add(states(), *event,
                          [&](const TransitionData& t) { data += t.data.json().dump() + ' '; });
    }
    pugi::xml_document configuration;
    configuration.load_string(
        R"(<a state="A" data='{"n":1}'/><b state="B"/><c state="C" data="{}"/><d data='{"n":2}'/>)");
    // Configures the action from the element before running it, then settles so that the next
    // action is not dropped.
    const auto run = [&](StateAction&& action, const char* element) {
        action.initFromXml(GameBase::instance(), configuration.child(element));
        action.doAction();
        settle();
    };
    run(ActionPushGameState(), "a");
    run(ActionPushGameState(), "b");
    EXPECT_EQ(stack(), "AB");
    run(ActionSetGameState(), "c");
    EXPECT_EQ(stack(), "C");
    run(ActionPushGameState(), "a");
    run(ActionPopGameState(), "d");
    EXPECT_EQ(stack(), "C");
    // In order: A enters with 1, B with null, A exits and C enters with the same empty object, A
    // enters with 1, and A exits with the 2 of the pop. B is dumped by the set and leaves no
    // entry.
    EXPECT_EQ(data, R"({"n":1} null {} {} {"n":1} {"n":2} )")
        << "an action without data hands over none, and one with \"{}\" an empty object";
}

TEST_P(StateMachineTest, AStateWithoutAWindowEntersAndExitsWithinTheCall) {
    stackUp({"A"});
    states().pushState("bare");
    // Read without settling: with no window there is nothing to wait for, even in the animated
    // run.
    EXPECT_EQ(log, (Log{"YIELD A>bare", "ENTER_STARTED A>bare", "ENTER_FINISHED A>bare"}));
    log.clear();
    states().popState();
    EXPECT_EQ(log, (Log{"EXIT_STARTED bare>A", "EXIT_FINISHED bare>A", "RAISE bare>A"}));
}

TEST_P(StateMachineTest, AConfiguredButtonPushesItsStateWithItsData) {
    stackUp({"A"});
    host.tap({50, 50});
    // Whether B is still on its way in or already on top, the second tap must not add another B.
    host.tap({50, 50});
    settle();
    EXPECT_EQ(stack(), "AB");
    // The 7 comes from the data attribute of the trigger action in the window's XML.
    EXPECT_EQ(window("B")->builtWith, 7);
}

} // namespace
} // namespace framework
