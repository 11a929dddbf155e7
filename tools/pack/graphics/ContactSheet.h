#pragma once

#include "pack/graphics/Sprite.h"
#include "pack/support/Files.h"

namespace tools::pack {

/// Pages "<name>-1.png", "<name>-2.png"... that show every sprite with its name and bounds, for people to
/// check.
Files makeContactSheets(std::string_view name, const std::vector<Sprite>& sprites);

} // namespace tools::pack
