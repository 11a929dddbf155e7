#pragma once

#include "platform/runtime/Files.h"

namespace platform {

/// The player's files in the browser's local storage. Where that is forbidden, nothing was ever written and
/// every write fails.
class PageStores final : public LocalStores {
public:
    /// `prefix` keeps our keys apart from those of other pages on the same site.
    explicit PageStores(std::string prefix) : prefix_(std::move(prefix)) {}

    std::optional<std::string> read(std::string_view name) const override;
    void write(std::string_view name, std::string_view text) override;
    std::string location(std::string_view name) const override;

private:
    std::string keyOf(std::string_view name) const { return prefix_ + std::string(name); }

    std::string prefix_;
};

} // namespace platform
