#include "platform/web/WebHost.h"

#include "platform/runtime/UrlProbe.h"
#include "platform/web/Page.h"

#include <emscripten/console.h>
#include <emscripten/html5.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace platform {
namespace {

/// Animation frames come a little early or late, and skipping each early one would show as a stutter.
constexpr double FRAME_SLACK_SECONDS = 0.006;

/// A page may not ask other sites whether they are there, so the browser's own opinion stands in.
class OnlineProbe final : public UrlProbe {
public:
    std::optional<bool> poll() override { return pageIsOnline(); }
};

std::vector<std::string> preferredLanguages() {
    std::istringstream list(*takePageText(pageLanguages()));
    std::vector<std::string> tags;
    for (std::string tag; std::getline(list, tag, ',');) {
        tags.push_back(tag);
    }
    return tags;
}

std::uint64_t freshSeed() {
    std::uint64_t seed = 0;
    pageFillWithEntropy(&seed, sizeof seed);
    return seed;
}

/// Returns false, having told the page, when `work` throws.
bool survives(const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        emscripten_console_error(error.what());
        pageGameEnded(error.what());
        return false;
    }
}

} // namespace

void WebHost::launch(const WebOptions& options, const ApplicationFactory& makeApplication) {
    survives([&] {
        // It lives as long as the page, whose end frees everything at once.
        auto* host = new WebHost(options);
        host->application_ = makeApplication(*host);
        host->start();
        host->followBrowser();
    });
}

WebHost::WebHost(const WebOptions& options)
    : SdlHost(options.title, {"Browser", preferredLanguages()}, freshSeed()), stores_(options.storePrefix),
      traces_(pageWantsTraces()) {
    pageStartSoundOnTouch();
}

void WebHost::followBrowser() {
    emscripten_request_animation_frame_loop(
        [](double /*time*/, void* host) -> EM_BOOL {
            return static_cast<WebHost*>(host)->onAnimationFrame();
        },
        this);
    emscripten_set_visibilitychange_callback(
        this, EM_FALSE,
        [](int /*type*/, const EmscriptenVisibilityChangeEvent* event, void* host) -> EM_BOOL {
            static_cast<WebHost*>(host)->onVisibilityChanged(!event->hidden);
            return EM_FALSE;
        });
}

bool WebHost::onAnimationFrame() {
    if (!survives([this] { turn(FRAME_SLACK_SECONDS); })) {
        exit(EXIT_FAILURE);
        return false;
    }
    if (!exitStatus()) {
        return true;
    }
    setActive(false);
    pageGameEnded(lastError_.c_str());
    return false;
}

void WebHost::onVisibilityChanged(bool visible) {
    // A hidden page gets no more frames and may be closed without warning, so this cannot wait for a turn.
    if (!exitStatus()) {
        survives([&] { visible ? resume() : setActive(false); });
    }
}

void WebHost::fillWithEntropy(std::span<std::uint8_t> bytes) {
    pageFillWithEntropy(bytes.data(), bytes.size());
}

std::unique_ptr<UrlProbe> WebHost::probe(const std::string& /*url*/) {
    return std::make_unique<OnlineProbe>();
}

bool WebHost::callPage(const std::string& function, const std::vector<std::string>& arguments) {
    return pageCall(function.c_str(), nlohmann::json(arguments).dump().c_str());
}

void WebHost::launchBrowser(const std::string& url) {
    pageOpen(url.c_str());
}

void WebHost::log(LogLevel level, std::string_view line) {
    if (level == LogLevel::ERROR) {
        lastError_ = line;
        emscripten_console_error(lastError_.c_str());
    } else if (traces_) {
        emscripten_console_log(std::string(line).c_str());
    }
}

} // namespace platform
