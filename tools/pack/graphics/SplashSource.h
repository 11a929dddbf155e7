#pragma once

#include "pack/support/Cache.h"

namespace tools::pack {

/// The C++ source that compiles the splash screen's images into the game, behind "splash/SplashImages.h".
std::string makeSplashSource(const Path& content, const Cache& cache);

} // namespace tools::pack
