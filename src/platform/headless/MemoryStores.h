#pragma once

#include "platform/runtime/Files.h"

#include <map>

namespace platform {

/// Local stores in memory. Hand the same ones to a second host to start the game again.
struct MemoryStores final : LocalStores {
    std::map<std::string, std::string, std::less<>> texts;
    bool failReads = false;
    bool failWrites = false;
    /// Counts those that succeeded.
    int writes = 0;

    std::optional<std::string> read(std::string_view name) const override;
    void write(std::string_view name, std::string_view text) override;
    std::string location(std::string_view name) const override;
};

} // namespace platform
