#pragma once

#include "platform/runtime/Files.h"

namespace platform {

/// Local stores as the files of one folder, which is made when the first is written.
class DiskStores final : public LocalStores {
public:
    explicit DiskStores(std::string folder) : folder_(std::move(folder)) {}

    /// `name` under $XDG_DATA_HOME, or under ~/.local/share when that is not set.
    static std::string userFolder(std::string_view name);

    std::optional<std::string> read(std::string_view name) const override;
    void write(std::string_view name, std::string_view text) override;
    std::string location(std::string_view name) const override;

private:
    /// Throws DataError for a name that is not a plain file name.
    std::string pathOf(std::string_view name) const;

    std::string folder_;
};

} // namespace platform
