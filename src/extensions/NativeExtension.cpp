/*
 * Opens one native context at construction and carries traffic both ways: calls go out by function
 * name, and status reports come back to onStatus, which dispatches the matching event or passes
 * the report to the virtual onOtherStatus. A context that could not be had is logged, and the
 * object stays usable.
 */
#include "extensions/NativeExtension.h"

#include "platform/data/Format.h"
#include "platform/runtime/Host.h"
#include "platform/services/Services.h"

#include <nlohmann/json.hpp>

namespace extensions {

using namespace platform;

// The name is kept as a view, like the events, so it too must outlive the wrapper; string literals
// do.
NativeExtension::NativeExtension(Host& host, std::string_view name, std::string_view extensionId,
                                 std::span<const StatusEvent* const> events)
    : host_(host), name_(name), events_(events) {
    trace(format("creating %s context", name));
    context_ = host.services().nativeContext(extensionId);
    if (context_) {
        statuses_ =
            context_->on(EVENT_NATIVE_STATUS, [this](const NativeStatus& status) { onStatus(status); });
    } else {
        trace("Error - Extension Context is null.");
    }
}

// The comparison is exact and case-sensitive: "Android" passes, "android" does not.
bool NativeExtension::isSupported() const {
    const std::string_view manufacturer = host_.device().manufacturer();
    return manufacturer == "iOS" || manufacturer == "Android";
}

Json NativeExtension::call(std::string_view function, const Json& arguments) const {
    return isSupported() && context_ ? context_->call(function, arguments) : Json();
}

Json NativeExtension::call(std::string_view function) const {
    return call(function, Json::array());
}

void NativeExtension::trace(std::string_view line) const {
    host_.log(LogLevel::TRACE, format("[%s] %s", name_, line));
}

void NativeExtension::onStatus(const NativeStatus& status) {
    for (const StatusEvent* event : events_) {
        // The first match ends the search, so names within one wrapper's list must differ.
        if (event->name == status.code) {
            dispatch(*event, status.text);
            return;
        }
    }
    onOtherStatus(status);
}

} // namespace extensions
