#pragma once

#include "platform/data/Json.h"
#include "platform/services/NativeContext.h"

#include <span>

namespace platform {
class Host;
}

namespace extensions {

/// A status report that has become an event. Its name is the status code, its payload the report's text.
using StatusEvent = platform::Event<const std::string&>;

/// What the wrappers of our own native extensions share: one context, calls on it by name, and its status
/// reports sent on as events. Without support or a context, calls do nothing and give null.
class NativeExtension : public platform::EventDispatcher {
public:
    bool isSupported() const;

protected:
    /// Status codes that name none of `events` go to `onOtherStatus`. The events must outlive the wrapper.
    NativeExtension(platform::Host& host, std::string_view name, std::string_view extensionId,
                    std::span<const StatusEvent* const> events);

    platform::Json call(std::string_view function, const platform::Json& arguments) const;
    platform::Json call(std::string_view function) const;
    void trace(std::string_view line) const;

private:
    virtual void onOtherStatus(const platform::NativeStatus&) {}
    void onStatus(const platform::NativeStatus& status);

    platform::Host& host_;
    std::string_view name_;
    std::span<const StatusEvent* const> events_;
    platform::NativeContext* context_ = nullptr;
    platform::Subscription statuses_;
};

} // namespace extensions
