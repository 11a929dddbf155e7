#pragma once

#include <deque>
#include <functional>

namespace framework {

/// The steps that remain of a flow through dialogs or an outside service, first in first out.
///
/// A step either calls `executeNext` itself or leaves that to the answer that it waits for.
class PendingActions {
public:
    using Action = std::function<void()>;

    /// Drops what was left of the last flow and runs the first of these steps.
    void start(std::deque<Action> actions) {
        actions_ = std::move(actions);
        executeNext();
    }

    void executeNext() {
        if (!actions_.empty()) {
            const Action action = std::move(actions_.front());
            actions_.pop_front();
            action();
        }
    }

    void clear() { actions_.clear(); }

private:
    std::deque<Action> actions_;
};

} // namespace framework
