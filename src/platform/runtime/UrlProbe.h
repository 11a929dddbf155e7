#pragma once

#include <optional>

namespace platform {

/// One HTTP HEAD request under way. It never blocks, and destroying it abandons it at once.
class UrlProbe {
public:
    virtual ~UrlProbe() = default;

    /// Whether the address gave an acceptable answer; nothing while that is still open. Call it every frame.
    virtual std::optional<bool> poll() = 0;
};

} // namespace platform
