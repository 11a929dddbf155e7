#pragma once

#include "platform/core/Event.h"
#include "platform/data/Json.h"

#include <string>

namespace platform {

struct NativeStatus {
    std::string code;
    std::string text;
};

inline constexpr Event<const NativeStatus&> EVENT_NATIVE_STATUS{"status"};

/// The native side of an extension: functions called by name, and status reports in return.
class NativeContext : public EventDispatcher {
public:
    /// `arguments` is a list. A function with no result gives null.
    virtual Json call(std::string_view function, const Json& arguments) = 0;
};

} // namespace platform
