/*
 * Runs the platform without a window, for callers that drive time and input themselves. Each step
 * moves the clock and the mixer on before the frame, so the frame already sees the new time.
 * Requests to probe addresses, call page functions or write logs are recorded in a journal and
 * answered from preset values.
 */
#include "platform/headless/HeadlessHost.h"

#include "platform/runtime/UrlProbe.h"
#include "platform/services/local/LocalServices.h"

#include <cmath>

namespace platform {
namespace {

class ScriptedProbe final : public UrlProbe {
public:
    explicit ScriptedProbe(const std::optional<bool>& answer) : answer_(answer) {}

    std::optional<bool> poll() override { return answer_; }

private:
    // A reference, so an answer changed after the probe was made still reaches the next poll. It
    // must outlive the probe.
    const std::optional<bool>& answer_;
};

} // namespace

HeadlessHost::HeadlessHost(HeadlessOptions options)
    : Host(options.device, options.seed), renderer_(options.renderer ? *options.renderer : counts_),
      plainLocale_(options.device.languages.empty() ? "" : options.device.languages.front()),
      locale_(options.locale ? *options.locale : plainLocale_), files_(options.appFolder),
      stores_(options.stores ? options.stores : std::make_shared<MemoryStores>()), entropy_(~options.seed),
      startTime_(options.startTime), services_(std::make_unique<LocalServices>(*this)) {}

HeadlessHost::~HeadlessHost() {
    // Done here, while the renderer and the other members still exist.
    releaseDisplay();
}

void HeadlessHost::step(double seconds) {
    milliseconds_ += seconds * 1000;
    mixer_.advance(seconds);
    advanceFrame(seconds);
}

void HeadlessHost::run(double seconds) {
    // Rounds to whole frames: at 60 a second, 0.02 seconds is 1.2 frames and runs one.
    for (auto frames = std::lround(seconds * frameRate()); frames > 0; --frames) {
        step();
    }
}

void HeadlessHost::tap(Point position) {
    touch(TouchPhase::BEGAN, position);
    // A frame passes between press and release, so a tap takes two steps in all.
    step();
    touch(TouchPhase::ENDED, position);
    step();
}

void HeadlessHost::pressKey(int keyCode) {
    key(keyCode, true);
    key(keyCode, false);
}

Services& HeadlessHost::services() {
    return *services_;
}

void HeadlessHost::fillWithEntropy(std::span<std::uint8_t> bytes) {
    for (std::uint8_t& byte : bytes) {
        byte = static_cast<std::uint8_t>(entropy_.index(256));
    }
}

std::unique_ptr<UrlProbe> HeadlessHost::probe(const std::string& url) {
    journal_.probedUrls.push_back(url);
    return std::make_unique<ScriptedProbe>(probeAnswer_);
}

bool HeadlessHost::callPage(const std::string& function, const std::vector<std::string>& arguments) {
    // The call is recorded even when the page has no such function.
    journal_.pageCalls.push_back({function, arguments});
    return pageFunctions_.contains(function);
}

void HeadlessHost::log(LogLevel level, std::string_view line) {
    (level == LogLevel::ERROR ? journal_.errors : journal_.traces).emplace_back(line);
}

} // namespace platform
