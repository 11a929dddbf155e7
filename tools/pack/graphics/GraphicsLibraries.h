#pragma once

#include "pack/Sources.h"
#include "pack/support/Cache.h"

namespace tools::pack {

struct Graphics {
    /// One library for each resolution, by library name.
    std::map<std::string, Files> libraries;
    Files contactSheets;
};

Graphics packGraphics(const Sources& sources, const Cache& cache);

} // namespace tools::pack
