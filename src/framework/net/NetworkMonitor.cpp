/*
 * Polls a URL probe once a frame and sends an event for each verdict, even when it repeats the
 * last one.
 */
#include "framework/net/NetworkMonitor.h"

#include "platform/runtime/Host.h"

namespace framework {

void NetworkMonitor::start() {
    if (!running()) {
        nextRequestMs_ = 0;
        frames_ = host_.on(platform::EVENT_FRAME_STARTED, [this] { poll(); });
    }
}

void NetworkMonitor::stop() {
    frames_.cancel();
    probe_.reset();
}

void NetworkMonitor::poll() {
    // One probe runs at a time, and the interval counts from its start: a request at 1000 ms
    // allows the next at 31000 ms, or later if no verdict has come by then.
    if (!probe_ && host_.timer() >= nextRequestMs_) {
        nextRequestMs_ = host_.timer() + POLL_INTERVAL_MS;
        probe_ = host_.probe(url_);
    }
    if (const std::optional<bool> verdict = probe_ ? probe_->poll() : std::nullopt) {
        probe_.reset();
        available_ = *verdict;
        dispatch(available_ ? EVENT_ON_NETWORK_AVAILABLE : EVENT_ON_NETWORK_NOT_AVAILABLE);
    }
}

} // namespace framework
