#pragma once

#include "platform/data/Zip.h"
#include "platform/runtime/FolderFiles.h"

namespace tools::soak {

/// One of the packed libraries, as the game would load it.
inline platform::Zip openLibrary(std::string_view name) {
    const std::string path = "assets/libraries/" + std::string(name) + ".zip";
    return platform::Zip(platform::FolderFiles(GRAVESHAFT_APP_DIR).read(path), path);
}

} // namespace tools::soak
