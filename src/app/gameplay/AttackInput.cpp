/*
 * Records for each lane when its arrow key went down, or that it is released. Key events reach
 * `onKey` with either the host's timer value or `RELEASED` as the entry.
 */
#include "app/gameplay/AttackInput.h"

#include "platform/core/Numbers.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Host.h"
#include "platform/runtime/Input.h"

namespace app {
namespace {

// Indexed by lane, so the order matters: the up arrow belongs to lane 1.
constexpr PerLane<int> LANE_KEYS{platform::KEY_LEFT, platform::KEY_UP, platform::KEY_RIGHT};

} // namespace

void AttackInput::listenToKeys() {
    keyDown_ = host_.stage().on(platform::EVENT_KEY_DOWN,
                                [this](int keyCode) { onKey(keyCode, platform::toInt(host_.timer())); });
    keyUp_ = host_.stage().on(platform::EVENT_KEY_UP, [this](int keyCode) { onKey(keyCode, RELEASED); });
}

void AttackInput::ignoreKeys() {
    keyDown_.cancel();
    keyUp_.cancel();
    releaseAll();
}

void AttackInput::onKey(int keyCode, int entry) {
    for (int lane = 0; lane < QUEUE_COUNT; ++lane) {
        if (LANE_KEYS[lane] == keyCode) {
            buttons_[lane] = entry;
        }
    }
}

} // namespace app
