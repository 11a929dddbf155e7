#pragma once

#include "platform/runtime/Files.h"

namespace platform {

/// The application's files in a folder. A path that is absolute or climbs out of the folder names no file.
class FolderFiles : public AppFiles {
public:
    explicit FolderFiles(std::string folder) : folder_(std::move(folder)) {}

    bool exists(std::string_view path) const override;
    std::vector<std::uint8_t> read(std::string_view path) const override;

private:
    std::string folder_;
};

} // namespace platform
