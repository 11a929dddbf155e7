#pragma once

#include "platform/core/Event.h"

#include <string>

namespace platform {

/// The system's own alert dialog.
class NativeAlert {
public:
    /// Is given the index of the chosen button as text, or "-1" when the back key closed the alert.
    using Handler = std::function<void(const std::string& index)>;

    virtual ~NativeAlert() = default;

    virtual bool isSupported() const = 0;
    virtual Subscription show(const std::string& title, const std::string& message,
                              const std::vector<std::string>& buttons, Handler handler) = 0;
};

} // namespace platform
