#pragma once

#include "framework/core/Window.h"
#include "platform/data/Record.h"

namespace framework {

/// The window of a state.
class ManagedWindow : public Window {
public:
    /// Once, before `initFromXml`, with the data of the first enter. The window is on the stage by then.
    virtual void init(platform::Record /*data*/) {}
    /// Before every showing: lay out for the stage.
    virtual void adjustContent() {}
};

/// A dialog whose wording a manager fills in, while the state's EVENT_ENTER_STARTED is being sent.
class BaseConfirmationWindow : public ManagedWindow {
public:
    virtual std::string message() const { return {}; }
    virtual void setMessage(std::string_view /*message*/) {}
};

/// Makes the windows that the state table names by an id. Register it with `ClassRegistry::addSingleton`.
class WindowFactory {
public:
    virtual ~WindowFactory() = default;

    /// Null for an unknown id.
    virtual std::shared_ptr<ManagedWindow> createObject(std::string_view id) = 0;
};

} // namespace framework
