#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The read-only application folder: `cfg/` and `assets/`.
class AppFiles {
public:
    virtual ~AppFiles() = default;

    virtual bool exists(std::string_view path) const = 0;
    /// Throws DataError, naming the file, when it cannot be read.
    virtual std::vector<std::uint8_t> read(std::string_view path) const = 0;
};

/// The player's own files: small texts, such as "storage.json", that are read and replaced whole.
class LocalStores {
public:
    virtual ~LocalStores() = default;

    /// Nothing when the file was never written. Throws DataError when it is there but cannot be read.
    virtual std::optional<std::string> read(std::string_view name) const = 0;
    /// Replaces the file atomically. On failure the old one stays whole, and the reason is thrown as
    /// DataError.
    virtual void write(std::string_view name, std::string_view text) = 0;
    /// Where the player finds the file, for messages.
    virtual std::string location(std::string_view name) const = 0;
};

} // namespace platform
