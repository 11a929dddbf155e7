/*
 * An interface for reporting sessions and named events with text parameters, which lets callers do
 * so without knowing where the events are kept.
 */
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace platform {

/// Counts what players do.
class Analytics {
public:
    using Parameters = std::map<std::string, std::string>;

    virtual ~Analytics() = default;

    virtual void setAndroidKey(std::string_view key) = 0;
    virtual void setIosKey(std::string_view key) = 0;
    virtual void startSession() = 0;
    virtual void stopSession() = 0;
    virtual void logEvent(std::string_view name, const Parameters& parameters) = 0;
};

} // namespace platform
