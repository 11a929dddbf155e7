#pragma once

#include "platform/data/Json.h"

#include <string>
#include <string_view>

namespace platform {
class Host;
}

namespace framework {

/// A small JSON file of the player's, apart from the save game, whose loss does no harm.
class SharedObject {
public:
    SharedObject(platform::Host& host, std::string_view name);

    /// Null when the file is missing or unreadable.
    platform::Json read() const;
    /// A failure is only logged.
    void write(const platform::Json& value) const;

private:
    platform::Host& host_;
    std::string file_;
};

} // namespace framework
