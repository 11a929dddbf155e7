/*
 * Supplies the behaviour of a state that has nothing to wait for: both phases of an enter or exit
 * are reported before the call returns, so the machine must be ready for them beforehand. Yield,
 * raise and dump only leave a trace.
 */
#include "framework/states/State.h"

#include "framework/core/Trace.h"

namespace framework {

std::string_view TransitionData::fromId() const {
    return fromState ? fromState->id() : std::string_view();
}

std::string_view TransitionData::toId() const {
    return toState ? toState->id() : std::string_view();
}

void State::enter(platform::Record) {
    report(StatePhase::ENTER_STARTED);
    report(StatePhase::ENTER_FINISHED);
}

void State::exit(platform::Record) {
    report(StatePhase::EXIT_STARTED);
    report(StatePhase::EXIT_FINISHED);
}

void State::yield(platform::Record) {
    trace("GameState::yield", id_);
}

void State::raise(platform::Record) {
    trace("GameState::raise", id_);
}

void State::dump(platform::Record) {
    trace("GameState::dump", id_);
}

} // namespace framework
