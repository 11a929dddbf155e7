/*
 * Keeps recent entries in a queue, newest at the back, with their objects taken from a pool. An
 * entry leaves the queue by going back to that pool, either to make room in log() or in clear().
 */
#include "framework/construct/log/Logger.h"

#include "platform/data/Format.h"
#include "platform/runtime/Host.h"

namespace framework {
namespace {

constexpr std::size_t POOL_STEP = 100;

} // namespace

Logger::Logger(platform::Host& host)
    : host_(host), pool_(ObjectPool<LogEntry>::createClassPool(POOL_STEP, POOL_STEP)) {}

const LogEntry& Logger::log(std::string_view level, std::string_view id, std::string_view message,
                            std::string_view data) {
    // The oldest entry goes back before the next is taken, so the 1001st call still leaves 1000
    // entries.
    if (entries_.size() == ENTRY_LIMIT) {
        pool_.returnObject(std::move(entries_.front()));
        entries_.pop_front();
    }
    LogEntry& entry = *entries_.emplace_back(pool_.getObject());
    // Each field is overwritten, since a pooled entry may have served before.
    entry.level = level;
    entry.timestamp = host_.now();
    entry.id = id;
    entry.message = message;
    entry.data = data;
    return entry;
}

void Logger::dumpLog() const {
    for (const auto& entry : entries_) {
        host_.log(platform::LogLevel::TRACE,
                  platform::format("%s %s %s %s %s", entry->level, entry->timestamp, entry->id,
                                   entry->message, entry->data));
    }
}

void Logger::clear() {
    for (; !entries_.empty(); entries_.pop_back()) {
        pool_.returnObject(std::move(entries_.back()));
    }
}

} // namespace framework
