#pragma once

#include "app/gameplay/Lanes.h"
#include "platform/core/Event.h"

namespace platform {
class Host;
}

namespace app {

/// Which lanes the player is holding. The arrow keys are heard here; the HUD writes its touches into
/// `buttons`.
class AttackInput {
public:
    /// Any other entry is held, and is the millisecond at which it was pressed.
    static constexpr int RELEASED = -1;

    explicit AttackInput(platform::Host& host) : host_(host) { releaseAll(); }

    PerLane<int>& buttons() { return buttons_; }
    bool held(int queueId) const { return buttons_[queueId] != RELEASED; }
    void releaseAll() { buttons_.fill(RELEASED); }

    void listenToKeys();
    /// Also releases every lane, since a key or finger let go from now on would never be heard.
    void ignoreKeys();

private:
    void onKey(int keyCode, int entry);

    platform::Host& host_;
    PerLane<int> buttons_;
    platform::Subscription keyDown_;
    platform::Subscription keyUp_;
};

} // namespace app
