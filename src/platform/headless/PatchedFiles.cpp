/*
 * Looks for a path among the patches first, and in the folder only when no patch names it.
 */
#include "platform/headless/PatchedFiles.h"

#include "platform/data/DataError.h"

namespace platform {

PatchedFiles::PatchedFiles(const std::string& folder) {
    if (!folder.empty()) {
        folder_.emplace(folder);
    }
}

bool PatchedFiles::exists(std::string_view path) const {
    const auto patch = patches_.find(path);
    // A patch without bytes is a removed file and hides the folder's own.
    return patch != patches_.end() ? patch->second.has_value() : folder_ && folder_->exists(path);
}

Bytes PatchedFiles::read(std::string_view path) const {
    if (!exists(path)) {
        throw DataError("the file is missing", path);
    }
    const auto patch = patches_.find(path);
    // The check above guarantees bytes in a patch, or else a folder.
    return patch != patches_.end() ? *patch->second : folder_->read(path);
}

} // namespace platform
