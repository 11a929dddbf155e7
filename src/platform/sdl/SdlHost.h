#pragma once

#include "platform/runtime/Host.h"

namespace platform {

/// The part of a host that SDL supplies wherever it runs: window, input, drawing, sound and the clocks.
/// A subclass adds files, locale and network, and calls `frame` from its loop.
class SdlHost : public Host {
public:
    ~SdlHost() override;

    Renderer& renderer() override;
    Mixer& mixer() override;
    double timer() const override;
    double now() const override;
    void setKeepAwake(bool keepAwake) override;

protected:
    /// Throws std::runtime_error, with one line for the player, when no window can be opened.
    SdlHost(const std::string& title, Device device, std::uint64_t seed);

    /// Sends the first activation. Call it once the application listens.
    void start();
    /// Delivers the input that is waiting, then steps and draws a frame. While inactive it draws only to
    /// repair the window.
    void frame();
    /// Sleeps until there is input, or for that long.
    void waitForInput(double seconds);
    /// Deactivates, so that the game saves, and then exits with status 0.
    void shutDown();

private:
    class Devices;

    std::unique_ptr<Devices> devices_;
};

} // namespace platform
