#pragma once

#include <nlohmann/json_fwd.hpp>

namespace platform {

/// The one dynamic value type. Read it through `Record`; only code that builds values needs json.hpp.
using Json = nlohmann::json;

} // namespace platform
