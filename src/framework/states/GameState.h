#pragma once

#include "framework/states/ManagedWindow.h"
#include "framework/states/State.h"

namespace framework {

/// A state that shows a window in the game root. The window's animations give its transitions their length.
class GameState final : public State {
public:
    GameState(std::string_view id, platform::Record entry);

    /// Present from EVENT_ENTER_STARTED until the state has exited.
    ManagedWindow* window() const { return window_.get(); }

    void enter(platform::Record data) override;
    void exit(platform::Record data) override;
    void dump(platform::Record data) override;
    void dispose() override;

private:
    struct WindowInfo {
        std::string clazz;
        std::string factoryClass;
        std::string factoryObjectId;
        std::string name;
        bool lazyInstantiation = false;
        bool cache = false;
        bool hidePrevious = false;
    };

    enum class WindowUse { FRESH, INITIALIZED, SPENT };

    void createWindow();
    void forgetWindow();
    void hidePrevious();
    void showPrevious();
    void onWindowHideFinished();

    WindowInfo info_;
    std::shared_ptr<ManagedWindow> window_;
    WindowUse use_ = WindowUse::FRESH;
    std::shared_ptr<ManagedWindow> hiddenWindow_;
    platform::Subscriptions windowEvents_;
};

/// The window of one of the game's states; null while it has none.
ManagedWindow* findWindow(std::string_view stateId);

/// The same, and null also if it is not a `T`.
template <typename T>
T* windowOf(std::string_view stateId) {
    return dynamic_cast<T*>(findWindow(stateId));
}

} // namespace framework
