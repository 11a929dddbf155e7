/*
 * Lends the one shared backdrop to a menu window as its bottommost child, on creation and again
 * when the window is raised without it. Each frame goes through onEnterFrame, which advances the
 * window's own scheduler and then the backdrop's, so neither moves while the window is hidden or
 * resting.
 */
#include "app/screens/BackdropWindow.h"

#include "app/game/Game.h"
#include "framework/states/GameState.h"
#include "framework/states/StateManager.h"

namespace app {

void BackdropWindow::init(platform::Record data) {
    MWindow::init(data);
    takeBackdrop();
    setReceivesFrames(true);
    listen(Game::states(), framework::EVENT_RAISE, [this](const framework::TransitionData& transition) {
        if (framework::findWindow(transition.toId()) == this && !holdsBackdrop()) {
            takeBackdrop();
            onBackdropRegained();
        }
    });
}

void BackdropWindow::adjustContent() {
    MWindow::adjustContent();
    backdrop().adjustContent();
}

void BackdropWindow::dispose() {
    scheduler_.purge();
    if (holdsBackdrop()) {
        // Stops a glide, whose callback may point here.
        backdrop().setPosition(backdrop().x(), backdrop().y());
        // Has to come before the base class disposes the window, so that the shared backdrop is no
        // longer among its children by then.
        removeChild(backdrop());
    }
    MWindow::dispose();
}

bool BackdropWindow::resting() const {
    return Game::instance().paused() || Game::states().isStateStacked(GAME_STATE_LOAD_IN_GAME);
}

void BackdropWindow::onEnterFrame(double seconds) {
    if (!visible() || resting()) {
        return;
    }
    scheduler_.advanceTime(seconds);
    if (holdsBackdrop()) {
        backdrop().update(seconds);
    }
}

void BackdropWindow::takeBackdrop() {
    addChildAt(backdrop().shared_from_this(), 0);
}

} // namespace app
