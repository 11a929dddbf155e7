#pragma once

#include "platform/data/Bitmap.h"

#include <string>

namespace tools::pack {

/// One named image on its way into an atlas.
struct Sprite {
    std::string name;
    platform::Bitmap bitmap;
};

} // namespace tools::pack
