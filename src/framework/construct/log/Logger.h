#pragma once

#include "framework/core/ObjectPool.h"
#include "platform/core/Singleton.h"

#include <deque>
#include <string_view>

namespace platform {
class Host;
}

namespace framework {

struct LogEntry {
    std::string level;
    double timestamp = -1; ///< Milliseconds since the Unix epoch.
    std::string id;
    std::string message;
    std::string data;
};

/// The latest log entries, in memory.
class Logger : public platform::Singleton<Logger> {
public:
    static constexpr std::string_view INFO = "INFO";
    static constexpr std::string_view DEBUG = "DEBUG";
    static constexpr std::string_view WARN = "WARN";
    static constexpr std::string_view ERROR = "ERROR";
    static constexpr std::size_t ENTRY_LIMIT = 1000;

    explicit Logger(platform::Host& host);

    const std::string& uuid() const { return uuid_; }
    void setUuid(std::string_view uuid) { uuid_ = uuid; }

    /// A full log uses its oldest entry again.
    const LogEntry& log(std::string_view level, std::string_view id, std::string_view message,
                        std::string_view data = {});
    /// Writes the entries as trace lines, oldest first.
    void dumpLog() const;
    void clear();

private:
    platform::Host& host_;
    std::string uuid_;
    ObjectPool<LogEntry> pool_;
    std::deque<std::shared_ptr<LogEntry>> entries_;
};

} // namespace framework
