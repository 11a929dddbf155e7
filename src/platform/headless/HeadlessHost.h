#pragma once

#include "platform/core/Random.h"
#include "platform/headless/CountingRenderer.h"
#include "platform/headless/MemoryStores.h"
#include "platform/headless/PatchedFiles.h"
#include "platform/headless/PlainLocale.h"
#include "platform/headless/RecordingMixer.h"
#include "platform/runtime/Host.h"
#include "platform/runtime/Input.h"

#include <set>

namespace platform {

class LocalServices;

struct HeadlessOptions {
    /// Its first language is also its locale.
    Device device{"Android", {"en-US"}};
    std::uint64_t seed = 1;
    /// The application's folder; empty for none.
    std::string appFolder;
    /// Null for new, empty ones.
    std::shared_ptr<MemoryStores> stores;
    /// These two take the place of the built-in ones, and must outlive the host.
    Renderer* renderer = nullptr;
    const Locale* locale = nullptr;
    /// What `now()` gives before the first step, in milliseconds since the Unix epoch.
    double startTime = 1.7e12;
};

/// The host of tests and tools: time passes only when it is stepped, and a seed repeats a run exactly.
///
/// It starts inactive, as the real one does: make the application, then call `activate`.
class HeadlessHost final : public Host {
public:
    struct PageCall {
        std::string function;
        std::vector<std::string> arguments;

        friend bool operator==(const PageCall&, const PageCall&) = default;
    };

    /// What has left the game, oldest first.
    struct Journal {
        std::vector<std::string> openedUrls;
        std::vector<std::string> probedUrls;
        std::vector<PageCall> pageCalls;
        std::vector<std::string> traces;
        std::vector<std::string> errors;
        bool keepAwake = false;
    };

    explicit HeadlessHost(HeadlessOptions options = {});
    ~HeadlessHost() override;

    /// One frame, at the frame rate that the application asked for or of the given length. It is not drawn.
    void step() { step(1 / frameRate()); }
    void step(double seconds);
    /// As many frames as fill that time.
    void run(double seconds);
    void draw() { drawFrame(); }

    void activate() { setActive(true); }
    void deactivate() { setActive(false); }
    void resize(Size screen) { resizeScreen(screen); }

    void touch(TouchPhase phase, Point position, int finger = 0) {
        deliverPointer({finger, phase, position});
    }
    /// A finger goes down, stays for a frame and is lifted; another frame follows.
    void tap(Point position);
    void mouse(TouchPhase phase, Point position) { touch(phase, position, MOUSE_TOUCH_ID); }
    void wheel(Point position, double notches) { deliverWheel(position, notches); }
    void key(int keyCode, bool down) { deliverKey(keyCode, down); }
    /// Down and up, within one frame.
    void pressKey(int keyCode);
    using Host::wantsHandCursor;

    /// What every probe answers when it is next polled, at first "reachable". With nothing they stay open.
    void setProbeAnswer(std::optional<bool> reachable) { probeAnswer_ = reachable; }
    /// Gives the page a function, so that calls of it succeed. Failed calls are recorded as well.
    void addPageFunction(std::string name) { pageFunctions_.insert(std::move(name)); }

    Journal& journal() { return journal_; }
    /// The figures of the latest `draw`, unless a renderer was handed in.
    const CountingRenderer& counts() const { return counts_; }
    LocalServices& standIns() { return *services_; }
    PatchedFiles& patchedFiles() { return files_; }
    const std::shared_ptr<MemoryStores>& sharedStores() const { return stores_; }

    Renderer& renderer() override { return renderer_; }
    RecordingMixer& mixer() override { return mixer_; }
    const AppFiles& files() const override { return files_; }
    MemoryStores& stores() override { return *stores_; }
    const Locale& locale() const override { return locale_; }
    Services& services() override;
    double timer() const override { return milliseconds_; }
    double now() const override { return startTime_ + milliseconds_; }
    /// Seeded like the rest, but apart from the game's dice.
    void fillWithEntropy(std::span<std::uint8_t> bytes) override;
    std::unique_ptr<UrlProbe> probe(const std::string& url) override;
    bool callPage(const std::string& function, const std::vector<std::string>& arguments) override;
    void setKeepAwake(bool keepAwake) override { journal_.keepAwake = keepAwake; }
    void log(LogLevel level, std::string_view line) override;

private:
    void launchBrowser(const std::string& url) override { journal_.openedUrls.push_back(url); }

    CountingRenderer counts_;
    Renderer& renderer_;
    PlainLocale plainLocale_;
    const Locale& locale_;
    RecordingMixer mixer_;
    PatchedFiles files_;
    std::shared_ptr<MemoryStores> stores_;
    Random entropy_;
    double startTime_;
    double milliseconds_ = 0;
    std::optional<bool> probeAnswer_ = true;
    std::set<std::string> pageFunctions_;
    Journal journal_;
    std::unique_ptr<LocalServices> services_;
};

} // namespace platform
