#pragma once

#include "platform/data/Zip.h"
#include "platform/runtime/FolderFiles.h"

namespace tools::soak {

inline std::string libraryPath(std::string_view name) {
    return "assets/libraries/" + std::string(name) + ".zip";
}

/// The bytes of one of the packed libraries.
inline platform::Bytes libraryFile(std::string_view name) {
    return platform::FolderFiles(GRAVESHAFT_APP_DIR).read(libraryPath(name));
}

/// One of the packed libraries, as the game would load it.
inline platform::Zip openLibrary(std::string_view name) {
    return platform::Zip(libraryFile(name), libraryPath(name));
}

} // namespace tools::soak
