/*
 * Runs the frame and routes input between two display lists, the game's stage and the overlay that
 * carries the system sheets. A back end feeds in pointers, keys and time; apart from key releases,
 * these do nothing while the host is inactive or once an exit status is set. Drawing is a separate
 * call, made after a frame's work. Saving also passes through here, so that repeated failures are
 * logged once.
 */
#include "platform/runtime/Host.h"

#include "platform/core/Random.h"
#include "platform/data/DataError.h"
#include "platform/display/Batcher.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Files.h"
#include "platform/ui/SystemSheets.h"

#include <algorithm>

namespace platform {

std::string_view Device::manufacturer() const {
    const auto mentions = [this](const char* word) { return os.find(word) != std::string::npos; };
    if (mentions("Android")) {
        return "Android";
    }
    return mentions("iOS") || mentions("iPhone") || mentions("iPad") || mentions("iPod") ? "iOS" : "";
}

bool isWebAddress(std::string_view url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

// The stages need `device_` and the sheets need `overlay_`, so the members must stay declared in
// that order.
Host::Host(Device device, std::uint64_t seed)
    : device_(std::move(device)), random_(std::make_unique<Random>(seed)),
      stage_(std::make_shared<Stage>(device_.screen)), overlay_(std::make_shared<Stage>(device_.screen)),
      sheets_(std::make_unique<SystemSheets>(*overlay_)), batcher_(std::make_unique<Batcher>()) {}

// Defaulted here because the owned types are only declared in the header.
Host::~Host() = default;

bool Host::store(std::string_view name, std::string_view text) {
    // Taken before the erase, or a single file that keeps failing would be logged each time. If A
    // and then B fail, only A is logged; the next report waits until both have been written.
    const bool reported = !unwrittenFiles_.empty();
    std::erase(unwrittenFiles_, name);
    try {
        stores().write(name, text);
        return true;
    } catch (const DataError& error) {
        if (!reported) {
            log(LogLevel::ERROR, std::string("The game could not be saved: ") + error.what());
        }
        unwrittenFiles_.emplace_back(name);
        return false;
    }
}

void Host::openUrl(const std::string& url) {
    if (isWebAddress(url)) {
        launchBrowser(url);
    }
}

bool Host::callPage(const std::string& /*function*/, const std::vector<std::string>& /*arguments*/) {
    return false;
}

void Host::exit(int status) {
    if (!exitStatus_) {
        exitStatus_ = status;
    }
}

void Host::setActive(bool active) {
    if (active_ == active) {
        return;
    }
    // Set before the event goes out, so listeners already see the new state.
    active_ = active;
    if (!active) {
        // The fingers that are down now will lift where we cannot see it.
        overlay_->touches().cancelAll();
        stage_->touches().cancelAll();
    }
    dispatch(active ? EVENT_ACTIVATE : EVENT_DEACTIVATE);
}

void Host::resizeScreen(Size screen) {
    device_.screen = screen;
    overlay_->resize(screen);
    stage_->resize(screen);
}

void Host::deliverPointer(const PointerInput& input) {
    if (!active_ || exitStatus_) {
        return;
    }
    // A move or lift belongs to the list where the touch began, even if it is now over the other
    // one; other phases go by what lies under the pointer.
    const bool bound = input.phase == TouchPhase::MOVED || input.phase == TouchPhase::ENDED;
    const bool forOverlay =
        bound ? overlay_->touches().isTracking(input.id) : overlay_->hitTest(input.position) != nullptr;
    // The pointer may just have crossed from one list to the other, which must not keep its hover.
    if (!bound) {
        (forOverlay ? stage_ : overlay_)->touches().endHover();
    }
    (forOverlay ? overlay_ : stage_)->touches().process(input);
}

void Host::deliverWheel(Point position, double notches) {
    if (active_ && !exitStatus_) {
        (overlay_->hitTest(position) ? overlay_ : stage_)->touches().processWheel(position, notches);
    }
}

void Host::deliverKey(int keyCode, bool down) {
    // Releases pass even while inactive or under a sheet, so the game does not take a key for
    // still held.
    if (!down) {
        stage_->dispatch(EVENT_KEY_UP, keyCode);
    } else if (!active_ || exitStatus_) {
        return;
    } else if (!sheets_->current()) {
        // While a sheet is up, the game gets no key presses, and only the back key does anything:
        // it cancels the sheet.
        stage_->dispatch(EVENT_KEY_DOWN, keyCode);
    } else if (keyCode == KEY_BACK) {
        sheets_->cancel();
    }
}

void Host::advanceFrame(double seconds) {
    if (!active_ || exitStatus_) {
        return;
    }
    // A stall of 0.25 seconds advances the game by 0.1; a negative time counts as zero.
    const double step = std::clamp(seconds, 0.0, LONGEST_STEP_SECONDS);
    const bool sheetWasUp = sheets_->current() != nullptr;
    sheets_->update();
    // A sheet that has just come up takes over the input, so touches already down on the game are
    // cancelled.
    if (!sheetWasUp && sheets_->current()) {
        stage_->touches().cancelAll();
    }
    // Asked again because updating the sheets may have led to `exit`; the frame's end is still
    // announced then.
    if (!exitStatus_) {
        dispatch(EVENT_FRAME_STARTED, step);
        overlay_->advanceTime(step);
        stage_->advanceTime(step);
    }
    dispatch(EVENT_FRAME_ENDED);
    overlay_->releaseRetired();
    stage_->releaseRetired();
}

void Host::drawFrame() {
    Renderer& target = renderer();
    target.beginFrame(stage_->size());
    batcher_->render(*stage_, target);
    // Rendered second, which is what puts the overlay on top.
    batcher_->render(*overlay_, target);
    target.endFrame();
}

bool Host::wantsHandCursor() const {
    return overlay_->touches().wantsHandCursor() || stage_->touches().wantsHandCursor();
}

// Empties both lists but keeps them, so the references from `stage()` and `overlay()` stay valid.
void Host::releaseDisplay() {
    sheets_->setFont(nullptr);
    overlay_->clear();
    stage_->clear();
}

} // namespace platform
