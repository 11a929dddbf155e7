/*
 * Loads the install record once, then keeps the earlier totals apart from this session's figures
 * and adds them only when asked. Repeated saves therefore never count a session twice: with 10
 * earlier activations, saves after the first and second activation write 11 and 12.
 */
#include "framework/construct/AppMetadata.h"

#include "framework/GameConstants.h"
#include "framework/core/Trace.h"
#include "platform/core/Numbers.h"
#include "platform/data/Record.h"
#include "platform/data/Uuid.h"
#include "platform/runtime/Host.h"

#include <nlohmann/json.hpp>

namespace framework {

AppMetadata::AppMetadata(platform::Host& host, platform::EventDispatcher& application,
                         std::string_view storeName)
    : host_(host), store_(host, storeName) {
    const platform::Json stored = store_.read();
    const platform::Record record(stored);
    uuid_ = record["uuid"].text();
    // A record without an id counts as a new install, and its totals are not read. The new id
    // reaches storage only with the first save.
    if (uuid_.empty()) {
        platform::UuidBytes bytes;
        host.fillWithEntropy(bytes);
        uuid_ = platform::makeUuid(bytes);
        trace("Generated UUID:", uuid_);
    } else {
        // Negative stored totals are raised to zero, so a damaged record cannot pull the sums
        // down.
        earlierActivations_ = std::max(record["totalActivations"].integer(), 0);
        earlierUpTime_ = std::max(record["totalUpTime"].number(), 0.0);
        trace("UUID:", uuid_);
        trace("Total Activations:", earlierActivations_);
        trace("Total Uptime:", earlierUpTime_);
    }
    // Activations sent before this subscription are not counted, so construct this object before
    // the first one.
    subscriptions_.add(application, EVENT_APP_ACTIVATED, [this] { ++sessionActivations_; });
    subscriptions_.add(application, EVENT_APP_DEACTIVATED, [this] { save(); });
}

int AppMetadata::totalActivations() const {
    return platform::saturatingAdd(earlierActivations_, sessionActivations_);
}

double AppMetadata::sessionUpTime() const {
    return host_.timer();
}

void AppMetadata::save() const {
    trace("AppMetadata::save");
    store_.write({{"uuid", uuid_}, {"totalActivations", totalActivations()}, {"totalUpTime", totalUpTime()}});
}

} // namespace framework
