#pragma once

#include "platform/core/Event.h"
#include "platform/data/Record.h"

namespace framework {

class State;

/// What the state machine is doing. It has one of these, which its next operation overwrites.
struct TransitionData {
    State* fromState = nullptr;
    State* toState = nullptr;
    /// What was given to the push, pop or set. Copy what you need beyond the event.
    platform::Record data;

    /// The state that an exit, yield or dump is about; empty for none.
    std::string_view fromId() const;
    /// The state that an enter or raise is about; empty for none.
    std::string_view toId() const;
};

// Sent by the state machine.
inline constexpr platform::Event<const TransitionData&> EVENT_ENTER_STARTED{"EVENT_ENTER_STARTED"};
inline constexpr platform::Event<const TransitionData&> EVENT_ENTER_FINISHED{"EVENT_ENTER_FINISHED"};
inline constexpr platform::Event<const TransitionData&> EVENT_EXIT_STARTED{"EVENT_EXIT_STARTED"};
inline constexpr platform::Event<const TransitionData&> EVENT_EXIT_FINISHED{"EVENT_EXIT_FINISHED"};
inline constexpr platform::Event<const TransitionData&> EVENT_YIELD{"EVENT_YIELD"};
inline constexpr platform::Event<const TransitionData&> EVENT_RAISE{"EVENT_RAISE"};
inline constexpr platform::Event<const TransitionData&> EVENT_DUMP{"EVENT_DUMP"};

enum class StatePhase { ENTER_STARTED, ENTER_FINISHED, EXIT_STARTED, EXIT_FINISHED };

/// How a state tells the machine that it has got on.
inline constexpr platform::Event<StatePhase> EVENT_STATE_PHASE{"statePhase"};

/// A state without a window, which enters and exits at once.
class State : public platform::EventDispatcher {
public:
    /// `entry` is its record of the state table.
    State(std::string_view id, platform::Record /*entry*/) : id_(id) {}

    const std::string& id() const { return id_; }

    virtual void enter(platform::Record data);
    virtual void exit(platform::Record data);
    /// Another state covers it.
    virtual void yield(platform::Record data);
    /// It is on top again.
    virtual void raise(platform::Record data);
    /// A set has thrown it off the stack, without an exit.
    virtual void dump(platform::Record data);
    virtual void dispose() {}

protected:
    void report(StatePhase phase) { dispatch(EVENT_STATE_PHASE, phase); }

private:
    std::string id_;
};

} // namespace framework
