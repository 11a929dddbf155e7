#pragma once

#include "framework/BuildConfig.h"

namespace app {

/// The build settings of cmake/GameSettings.cmake, as they apply to one platform and store.
framework::BuildConfig buildConfigFor(int platformCode, int store);
/// For the pair that this program was built for.
framework::BuildConfig shippedBuildConfig();

} // namespace app
