#pragma once

#include "platform/data/Json.h"

namespace tools::pack {

/// Spells the short level plans of content/data/dat14-levels.json out as the level records that the game
/// reads.
platform::Json expandLevelPlans(const platform::Json& plans);

} // namespace tools::pack
