#pragma once

#include "pack/Sources.h"
#include "pack/support/Cache.h"

namespace tools::pack {

/// "<name>.ogg" for each recipe in content/sounds and each tune in content/music, levelled to even loudness.
Files packAudio(const Sources& sources, const Cache& cache);

} // namespace tools::pack
