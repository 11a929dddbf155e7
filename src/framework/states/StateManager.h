#pragma once

#include "framework/states/State.h"

#include <map>

namespace framework {

class ClassRegistry;

/// The stack of screens and dialogs. A push, pop or set made while a transition runs is dropped.
///
/// Listeners of EVENT_ENTER_FINISHED and EVENT_EXIT_FINISHED may start the next transition at once. The data
/// of an operation is copied.
class StateManager : public platform::EventDispatcher {
public:
    /// Adds the state classes and the state actions, which the state table and cfg/windows.xml name.
    static void registerClasses(ClassRegistry& classes);

    /// Makes the states of the state table.
    void init(platform::Record table);
    void dispose();

    /// Does nothing for an unknown state or one that is stacked already.
    void pushState(std::string_view id) { push(getState(id), nullptr); }
    void pushState(std::string_view id, const platform::Json& data) { push(getState(id), copy(data)); }
    /// Does nothing when there is no state to return to.
    void popState() { pop(nullptr); }
    void popState(const platform::Json& data) { pop(copy(data)); }
    /// Raises a stacked state by dumping those above it. Any other becomes the only one.
    void setState(std::string_view id) { set(getState(id), nullptr); }
    void setState(std::string_view id, const platform::Json& data) { set(getState(id), copy(data)); }

    /// Null for an unknown id.
    State* getState(std::string_view id) const;
    State* currentState() const { return stack_.empty() ? nullptr : stack_.back(); }
    /// Empty on an empty stack.
    std::string_view currentStateId() const;
    bool isStateStacked(std::string_view id) const { return isStacked(getState(id)); }
    /// Bottom first.
    const std::vector<State*>& stack() const { return stack_; }
    bool transitioning() const { return transitioning_; }

private:
    using Data = std::shared_ptr<const platform::Json>;

    static Data copy(const platform::Json& data);

    void push(State* state, Data data);
    void pop(Data data);
    void set(State* target, Data data);
    void dumpTop(State* target, const Data& data);
    bool isStacked(const State* state) const;
    void onPhase(State& state, StatePhase phase);
    void finishExit();
    void fillRecord(State* from, State* to, const Data& data);
    void send(const platform::Event<const TransitionData&>& event);

    std::map<std::string, std::unique_ptr<State>, std::less<>> states_;
    std::vector<State*> stack_;
    bool transitioning_ = false;
    /// What the last set asked for. It is forgotten only when a transition ends: the game reset relies on it.
    State* pendingTarget_ = nullptr;
    TransitionData record_;
    Data recordData_;
    platform::Subscriptions phases_;
};

} // namespace framework
