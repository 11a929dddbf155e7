#pragma once

#include "pack/Sources.h"
#include "pack/support/Cache.h"

namespace tools::pack {

/// Makes every library as a zip file in `libraryFolder`, and the contact sheets in `sheetFolder`. Nothing is
/// written unless every source is sound.
void packLibraries(const Sources& sources, const Cache& cache, const Path& libraryFolder,
                   const Path& sheetFolder);

} // namespace tools::pack
