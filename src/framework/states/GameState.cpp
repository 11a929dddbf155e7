/*
 * Ties a state's transitions to a window. Entering adds the window to the game root and shows it,
 * and the window's show and hide events become the phase reports that the state machine waits for.
 * With neither a class nor a factory configured, the state falls back on State and reports its
 * phases at once. The use_ field tells whether the window still needs its one-time setup or has
 * been hidden for good.
 */
#include "framework/states/GameState.h"

#include "framework/GameBase.h"
#include "framework/core/ClassRegistry.h"
#include "framework/core/Trace.h"
#include "framework/states/StateManager.h"
#include "platform/data/DataError.h"

#include <utility>

namespace framework {

GameState::GameState(std::string_view id, platform::Record entry) : State(id, entry) {
    const platform::Record window = entry["window"];
    info_ = {.clazz = window["class-name"].text(),
             .factoryClass = window["factory-class-name"].text(),
             .factoryObjectId = window["factory-object-id"].text(),
             .name = window["name"].text(),
             .lazyInstantiation = window["lazy-instantiation"].isOne(),
             .cache = window["cache"].isOne(),
             .hidePrevious = window["hide-previous"].isOne()};
    // A window that comes from a factory is left for the first enter, whatever the lazy flag says.
    if (!info_.clazz.empty() && !info_.lazyInstantiation) {
        createWindow();
    }
}

void GameState::createWindow() {
    const ClassRegistry& classes = ClassRegistry::instance();
    if (!info_.clazz.empty()) {
        window_ = classes.create<ManagedWindow>(info_.clazz);
    } else {
        window_ = classes.singleton<WindowFactory>(info_.factoryClass).createObject(info_.factoryObjectId);
    }
    if (!window_) {
        throw platform::DataError("there is no window \"" + info_.factoryObjectId + '"', info_.factoryClass);
    }
    window_->setName(info_.name);
    // The window below is hidden first, so listeners of the enter event already find it invisible.
    windowEvents_.add(*window_, EVENT_SHOW_STARTED, [this] {
        hidePrevious();
        report(StatePhase::ENTER_STARTED);
    });
    windowEvents_.add(*window_, EVENT_SHOW_FINISHED, [this] { report(StatePhase::ENTER_FINISHED); });
    windowEvents_.add(*window_, EVENT_HIDE_STARTED, [this] { report(StatePhase::EXIT_STARTED); });
    windowEvents_.add(*window_, EVENT_HIDE_FINISHED, [this] { onWindowHideFinished(); });
}

void GameState::forgetWindow() {
    windowEvents_.clear();
    window_.reset();
    use_ = WindowUse::FRESH;
}

void GameState::enter(platform::Record data) {
    // A listener of the last exit is entering this state again, before the old window has been disposed.
    if (use_ == WindowUse::SPENT) {
        forgetWindow();
    }
    if (info_.clazz.empty() && info_.factoryClass.empty()) {
        State::enter(data);
        return;
    }
    if (!window_) {
        createWindow();
    }
    GameBase::instance().addChild(window_);
    // A cached window returns as INITIALIZED and skips the setup; layout and showing still run on
    // each enter.
    if (std::exchange(use_, WindowUse::INITIALIZED) == WindowUse::FRESH) {
        window_->init(data);
        window_->initFromXml();
    }
    window_->adjustContent();
    window_->show();
}

void GameState::exit(platform::Record data) {
    if (window_) {
        window_->hide(0, !info_.cache);
    } else {
        // Without a window no hide event would come, so the phases are reported directly.
        State::exit(data);
    }
}

void GameState::onWindowHideFinished() {
    trace("GameState::onWindowHideFinished", id());
    showPrevious();
    window_->removeFromParent();
    if (!info_.cache) {
        // Marked before the report, because a listener may enter this state again during it. That
        // enter then replaces the window and sets INITIALIZED, so the check after the report
        // leaves the new window alone.
        use_ = WindowUse::SPENT;
    }
    report(StatePhase::EXIT_FINISHED);
    if (use_ == WindowUse::SPENT) {
        forgetWindow();
    }
}

// No hide animation runs and no phase is reported. Even a cached window is given up, so the next
// enter builds another.
void GameState::dump(platform::Record data) {
    State::dump(data);
    showPrevious();
    dispose();
}

void GameState::dispose() {
    if (window_) {
        window_->dispose();
    }
    forgetWindow();
    hiddenWindow_.reset();
}

void GameState::hidePrevious() {
    const std::vector<State*>& stack = GameBase::states().stack();
    // The machine stacks a state before entering it. With a stack of A, B and B entering, the size
    // is 2 and entry 0, A, is the one to hide.
    if (!info_.hidePrevious || stack.size() < 2 || stack.back() != this) {
        return;
    }
    if (const auto* below = dynamic_cast<GameState*>(stack[stack.size() - 2]); below && below->window_) {
        hiddenWindow_ = below->window_;
        hiddenWindow_->setVisible(false);
    }
}

void GameState::showPrevious() {
    // The exchange empties the field, so a second call does nothing.
    if (const auto hidden = std::exchange(hiddenWindow_, nullptr)) {
        hidden->setVisible(true);
    }
}

ManagedWindow* findWindow(std::string_view stateId) {
    // The cast gives null for an unknown id as well as for a state of another class.
    const auto* state = dynamic_cast<GameState*>(GameBase::states().getState(stateId));
    return state ? state->window() : nullptr;
}

} // namespace framework
