/*
 * Adds events to a log held in memory and writes the whole log back after each one.
 */
#include "platform/services/local/LocalAnalytics.h"

#include "platform/data/DataError.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Host.h"

#include <nlohmann/json.hpp>

namespace platform {

void LocalAnalytics::logEvent(std::string_view name, const Parameters& parameters) {
    if (conduct() != Conduct::NORMAL) {
        return;
    }
    const Json event{
        {"event", name}, {"parameters", parameters}, {"time", static_cast<std::int64_t>(host().now())}};
    try {
        // Read once; if reading throws, the next event tries again.
        if (!lines_) {
            lines_ = host().stores().read(FILE_NAME).value_or("");
        }
        *lines_ += event.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
        if (lines_->size() > MAX_FILE_BYTES) {
            // Cuts after a line break, so that whole lines remain. At 65,600 bytes the search
            // starts at 64; a break at 100 removes 101 bytes.
            lines_->erase(0, lines_->find('\n', lines_->size() - MAX_FILE_BYTES) + 1);
        }
        host().stores().write(FILE_NAME, *lines_);
    } catch (const DataError& error) {
        trace(error.what());
    }
}

} // namespace platform
