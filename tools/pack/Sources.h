#pragma once

#include "pack/support/Files.h"

namespace tools::pack {

/// Where everything that goes into the libraries is found.
struct Sources {
    Path content;
    Path displayFont;
    Path smallFont;
    Path soundFont;
    /// Enciphers the manifest of the data files.
    std::string dataKey;
};

} // namespace tools::pack
