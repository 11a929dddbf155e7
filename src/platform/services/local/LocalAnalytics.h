#pragma once

#include "platform/services/Analytics.h"
#include "platform/services/local/StandIn.h"

#include <optional>

namespace platform {

/// Writes each event as one JSON line among the player's files. The oldest lines make way for new ones.
class LocalAnalytics final : public Analytics, public StandIn {
public:
    static constexpr std::string_view FILE_NAME = "analytics.jsonl";
    static constexpr std::size_t MAX_FILE_BYTES = 64 * 1024;

    explicit LocalAnalytics(Host& host) : StandIn(host, "analytics") {}

    void setAndroidKey(std::string_view) override { trace("Android key set"); }
    void setIosKey(std::string_view) override { trace("iOS key set"); }
    void startSession() override { trace("session started"); }
    void stopSession() override { trace("session stopped"); }
    void logEvent(std::string_view name, const Parameters& parameters) override;

private:
    std::optional<std::string> lines_;
};

} // namespace platform
