/*
 * Runs the state stack. Push and pop start a transition and return; the state's phase reports then
 * come back through onPhase, which sends the matching events and ends the transition. Further
 * operations are refused until the finished phase arrives, so a state that never reports it blocks
 * the machine. A set to an unstacked state chains both: it exits the last remaining state, then
 * pushes the target.
 */
#include "framework/states/StateManager.h"

#include "framework/core/ClassRegistry.h"
#include "framework/core/Trace.h"
#include "framework/states/GameState.h"
#include "framework/states/StateActions.h"

#include <nlohmann/json.hpp>

namespace framework {
namespace {

platform::Record viewOf(const std::shared_ptr<const platform::Json>& data) {
    return data ? platform::Record(*data) : platform::Record();
}

} // namespace

void StateManager::registerClasses(ClassRegistry& classes) {
    classes.add<State, State, std::string_view, platform::Record>("framework::State");
    classes.add<State, GameState, std::string_view, platform::Record>("framework::GameState");
    classes.add<Action, ActionPushGameState>("framework::ActionPushGameState");
    classes.add<Action, ActionSetGameState>("framework::ActionSetGameState");
    classes.add<Action, ActionPopGameState>("framework::ActionPopGameState");
}

void StateManager::init(platform::Record table) {
    for (const platform::Record& entry : table["game-states"]["state"].items()) {
        const std::string id = entry["id"].text();
        // A repeated id replaces the state made earlier for it.
        states_[id] = ClassRegistry::instance().create<State, std::string_view, platform::Record>(
            entry["class-name"].text(), id, entry);
    }
    // A state can be stacked only once, so the stack never outgrows this.
    stack_.reserve(states_.size());
}

void StateManager::dispose() {
    // Unsubscribing first keeps reports made during disposal from reaching the machine. The stack,
    // target and record point into states_, so they are emptied before it.
    phases_.clear();
    for (auto& [id, state] : states_) {
        state->dispose();
    }
    stack_.clear();
    pendingTarget_ = nullptr;
    fillRecord(nullptr, nullptr, nullptr);
    states_.clear();
}

State* StateManager::getState(std::string_view id) const {
    const auto found = states_.find(id);
    return found == states_.end() ? nullptr : found->second.get();
}

std::string_view StateManager::currentStateId() const {
    return stack_.empty() ? std::string_view() : stack_.back()->id();
}

StateManager::Data StateManager::copy(const platform::Json& data) {
    // JSON null is stored as no data at all, which viewOf turns into a default Record.
    return data.is_null() ? nullptr : std::make_shared<platform::Json>(data);
}

bool StateManager::isStacked(const State* state) const {
    return std::find(stack_.begin(), stack_.end(), state) != stack_.end();
}

void StateManager::push(State* state, Data data) {
    if (transitioning_) {
        return;
    }
    State* covered = currentState();
    fillRecord(covered, state, data);
    if (!state || isStacked(state)) {
        return;
    }
    transitioning_ = true;
    if (covered) {
        covered->yield(viewOf(data));
        send(EVENT_YIELD);
    }
    // Subscribing and stacking both come before enter: a plain state reports its phases inside
    // that call, and GameState looks for itself on top of the stack.
    phases_.add(*state, EVENT_STATE_PHASE, [this, state](StatePhase phase) { onPhase(*state, phase); });
    stack_.push_back(state);
    state->enter(viewOf(data));
}

void StateManager::pop(Data data) {
    // The bottom state can go only if a set has left a target. After a set has raised A to be the
    // only state, popping A exits it and then enters it again.
    State* below = stack_.size() > 1 ? stack_[stack_.size() - 2] : pendingTarget_;
    if (transitioning_ || stack_.empty() || !below) {
        return;
    }
    transitioning_ = true;
    fillRecord(stack_.back(), below, data);
    stack_.back()->exit(viewOf(data));
}

void StateManager::set(State* target, Data data) {
    if (transitioning_ || !target) {
        return;
    }
    State* origin = currentState();
    pendingTarget_ = target;
    if (!origin) {
        push(target, data);
    } else if (!isStacked(target)) {
        // From A, B, C, a set to D dumps C and B, lets A exit properly, and finishExit then pushes
        // D.
        while (stack_.size() > 1) {
            dumpTop(target, data);
        }
        pop(data);
    } else if (target != origin) {
        while (currentState() != target) {
            dumpTop(target, data);
        }
        target->raise(viewOf(data));
        // Each dump has overwritten the record, so it is filled again with the state that was on
        // top at the start.
        fillRecord(origin, target, data);
        send(EVENT_RAISE);
    }
}

void StateManager::dumpTop(State* target, const Data& data) {
    State& state = *stack_.back();
    stack_.pop_back();
    // Off the stack and unsubscribed before the dump, the state can no longer drive the machine,
    // and listeners see the stack without it.
    phases_.remove(state, EVENT_STATE_PHASE);
    state.dump(viewOf(data));
    fillRecord(&state, target, data);
    send(EVENT_DUMP);
}

void StateManager::onPhase(State& state, StatePhase phase) {
    switch (phase) {
    case StatePhase::ENTER_STARTED:
        trace("StateManager::onStateEnterStarted", state.id());
        send(EVENT_ENTER_STARTED);
        break;
    case StatePhase::ENTER_FINISHED:
        trace("StateManager::onStateEnterFinished", state.id());
        // Both fields are cleared before the event, so that a listener can start the next
        // transition without having its target wiped here.
        transitioning_ = false;
        pendingTarget_ = nullptr;
        send(EVENT_ENTER_FINISHED);
        break;
    case StatePhase::EXIT_STARTED:
        trace("StateManager::onStateExitStarted", state.id());
        send(EVENT_EXIT_STARTED);
        break;
    case StatePhase::EXIT_FINISHED:
        trace("StateManager::onStateExitFinished", state.id());
        finishExit();
        break;
    }
}

void StateManager::finishExit() {
    transitioning_ = false;
    // The state leaves the stack before the event, so a listener may push it again.
    phases_.remove(*stack_.back(), EVENT_STATE_PHASE);
    stack_.pop_back();
    send(EVENT_EXIT_FINISHED);
    if (pendingTarget_) {
        // The record still holds the data given to the set, which now goes to the target's enter.
        push(pendingTarget_, recordData_);
        pendingTarget_ = nullptr;
    } else if (record_.toState) {
        record_.toState->raise(record_.data);
        send(EVENT_RAISE);
    }
}

void StateManager::fillRecord(State* from, State* to, const Data& data) {
    // The record's data is only a view, so the shared copy must be stored first to keep it alive.
    recordData_ = data;
    record_ = {from, to, viewOf(recordData_)};
}

void StateManager::send(const platform::Event<const TransitionData&>& event) {
    // A listener may still hold a view on this data when it starts the next operation.
    const Data keepAlive = recordData_;
    dispatch(event, record_);
}

} // namespace framework
