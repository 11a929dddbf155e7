#pragma once

#include "platform/runtime/FramePacer.h"
#include "platform/runtime/Host.h"

#include <chrono>

union SDL_Event;

namespace platform {

/// The part of a host that SDL supplies wherever it runs: window, input, drawing, sound and the clocks.
/// A subclass adds files, locale and network, and calls `turn` from its loop.
class SdlHost : public Host {
public:
    ~SdlHost() override;

    Renderer& renderer() override;
    Mixer& mixer() override;
    Services& services() override { return *services_; }
    double timer() const override;
    double now() const override;
    void setKeepAwake(bool keepAwake) override;

protected:
    /// Throws std::runtime_error, with one line for the player, when no window can be opened.
    SdlHost(const std::string& title, Device device, std::uint64_t seed);

    /// Shows the window and sends the first activation. Call it once the application listens.
    void start();
    /// Delivers the input that is waiting, then steps and draws a frame if one is due. While inactive it
    /// draws only to repair the window. It never sleeps. A loop that cannot choose the moment of its turns
    /// lets a frame come up to `slackSeconds` early.
    void turn(double slackSeconds = 0);
    /// Sleeps until there is a reason for another turn.
    void rest();
    /// Activates, without counting the time spent inactive.
    void resume();

    void launchBrowser(const std::string& url) override;

private:
    struct Devices;

    double seconds() const { return timer() / 1000; }
    void handle(const SDL_Event& event);
    void handleWindowEvent(int kind);
    void paint();

    std::chrono::steady_clock::time_point startTime_ = std::chrono::steady_clock::now();
    std::unique_ptr<Devices> devices_;
    std::unique_ptr<Services> services_;
    FramePacer pacer_;
    /// A window that is never given the focus must run all the same, so only its loss counts.
    bool focusLost_ = false;
    bool needsRepair_ = false;
};

} // namespace platform
