#pragma once

#include "platform/data/Bytes.h"
#include "platform/runtime/FolderFiles.h"

#include <map>

namespace platform {

/// An application folder in which a test replaces, adds or takes away files, in memory only.
class PatchedFiles final : public AppFiles {
public:
    /// With an empty name there is no folder, only what is put in.
    explicit PatchedFiles(const std::string& folder);

    void put(const std::string& path, Bytes bytes) { patches_[path] = std::move(bytes); }
    void put(const std::string& path, std::string_view text) { put(path, toBytes(text)); }
    void remove(const std::string& path) { patches_[path] = std::nullopt; }

    bool exists(std::string_view path) const override;
    Bytes read(std::string_view path) const override;

private:
    std::optional<FolderFiles> folder_;
    std::map<std::string, std::optional<Bytes>, std::less<>> patches_;
};

} // namespace platform
