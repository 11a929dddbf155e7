#pragma once

#include "platform/core/Event.h"
#include "platform/core/Singleton.h"
#include "platform/runtime/UrlProbe.h"

namespace platform {
class Host;
}

namespace framework {

inline constexpr platform::Event<> EVENT_ON_NETWORK_AVAILABLE{"EVENT_ON_NETWORK_AVAILABLE"};
inline constexpr platform::Event<> EVENT_ON_NETWORK_NOT_AVAILABLE{"EVENT_ON_NETWORK_NOT_AVAILABLE"};

/// Finds out whether the network can be reached, by asking a web site every half minute.
class NetworkMonitor : public platform::EventDispatcher, public platform::Singleton<NetworkMonitor> {
public:
    static constexpr double POLL_INTERVAL_MS = 30000;

    NetworkMonitor(platform::Host& host, std::string url) : host_(host), url_(std::move(url)) {}

    /// The first request goes out in the next frame.
    void start();
    /// Keeps the last verdict.
    void stop();
    bool running() const { return frames_.active(); }

    /// False until the first answer.
    bool networkAvailable() const { return available_; }

private:
    void poll();

    platform::Host& host_;
    std::string url_;
    std::unique_ptr<platform::UrlProbe> probe_;
    double nextRequestMs_ = 0;
    bool available_ = false;
    platform::Subscription frames_;
};

} // namespace framework
