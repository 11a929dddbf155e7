#pragma once

#include "platform/data/Bytes.h"

#include <memory>
#include <string>

struct zip;

namespace platform {

/// Reads a zip archive held in memory. Every failure is a `DataError` that names the archive.
class Zip {
public:
    /// No file is read that claims to be larger than this.
    static constexpr std::uint64_t MAX_FILE_SIZE = 64 << 20;
    /// Deflate cannot do better, so a file that claims to expand more than the whole archive times this is
    /// lying about its size.
    static constexpr std::uint64_t MAX_COMPRESSION_RATIO = 1032;

    explicit Zip(Bytes archive, std::string name = "zip archive");

    std::vector<std::string> files() const;
    bool contains(const std::string& file) const;
    Bytes read(const std::string& file) const;

private:
    Bytes bytes_;
    std::string name_;
    std::unique_ptr<zip, void (*)(zip*)> archive_;
};

} // namespace platform
