/*
 * Reads whole files below one folder, and `read` first puts each path through the same check as
 * `exists`.
 */
#include "platform/runtime/FolderFiles.h"

#include "platform/data/DataError.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace platform {

namespace fs = std::filesystem;

bool FolderFiles::exists(std::string_view path) const {
    const fs::path relative(path);
    // Compares whole path parts: "a/../b" is refused although it stays inside, while "a..b"
    // passes.
    if (relative.is_absolute() || std::find(relative.begin(), relative.end(), "..") != relative.end()) {
        return false;
    }
    std::error_code error;
    return fs::is_regular_file(folder_ / relative, error);
}

std::vector<std::uint8_t> FolderFiles::read(std::string_view path) const {
    const fs::path file = fs::path(folder_) / path;
    // The qualified call keeps to this class's check even if a subclass overrides `exists`.
    if (!FolderFiles::exists(path)) {
        throw DataError("the file is missing", file.string());
    }
    std::error_code error;
    const auto size = fs::file_size(file, error);
    std::vector<std::uint8_t> bytes(error ? 0 : static_cast<std::size_t>(size));
    std::ifstream stream(file, std::ios::binary);
    stream.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A file shorter than its measured size fails the stream here; an empty one passes and gives
    // no bytes.
    if (error || !stream) {
        throw DataError("the file cannot be read", file.string());
    }
    return bytes;
}

} // namespace platform
