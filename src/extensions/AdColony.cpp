/*
 * Each method forwards to the native function of the same name through NativeExtension::call, with
 * its arguments as a JSON array in a fixed order. Answers come back in two ways: at once as JSON
 * read through Record, or later as status reports that the base class matches against
 * VIDEO_EVENTS.
 */
#include "extensions/AdColony.h"

#include "platform/data/Record.h"

#include <nlohmann/json.hpp>

namespace extensions {

using platform::Json;
using platform::Record;

namespace {

// A code that is not listed here is dropped, since this class does not override onOtherStatus.
constexpr std::array VIDEO_EVENTS{&AdColonyEvent::VIDEO_AD_STARTED, &AdColonyEvent::VIDEO_AD_FINISHED,
                                  &AdColonyEvent::VIDEO_AD_NOT_READY, &AdColonyEvent::LOG};

} // namespace

AdColony::AdColony(platform::Host& host)
    : NativeExtension(host, "AdColony", "com.tarnwick.ane.adcolony", VIDEO_EVENTS) {}

void AdColony::initialize(std::string_view appVersion, std::string_view appId, std::string_view zone1Id,
                          std::string_view zone2Id) {
    call("initialize", Json::array({appVersion, appId, zone1Id, zone2Id}));
}

void AdColony::finalize() {
    call("finalize");
}

void AdColony::pause() {
    call("pause");
}

void AdColony::resume() {
    call("resume");
}

void AdColony::showVideoAd(std::string_view zoneId) {
    call("showVideoAd", Json::array({zoneId}));
}

bool AdColony::isVideoAdReady(std::string_view zoneId) const {
    // Record is handed null JSON when the extension has no support or no context.
    return Record(call("isVideoAdReady", Json::array({zoneId}))).boolean();
}

int AdColony::getV4VCAmount(std::string_view zoneId) const {
    return Record(call("getV4VCAmount", Json::array({zoneId}))).integer();
}

} // namespace extensions
