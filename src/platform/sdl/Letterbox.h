#pragma once

#include "platform/core/Geometry.h"

#include <cmath>

namespace platform {

/// Where a stage lies in a picture of another shape: as large as fits, centred, on whole pixels.
struct Letterbox {
    Letterbox() = default;
    Letterbox(Size stage, Size picture) {
        const double fit = std::min(picture.width / stage.width, picture.height / stage.height);
        area.width = std::max(1.0, std::round(stage.width * fit));
        area.height = std::max(1.0, std::round(stage.height * fit));
        area.x = std::floor((picture.width - area.width) / 2);
        area.y = std::floor((picture.height - area.height) / 2);
        scale = {area.width / stage.width, area.height / stage.height};
    }

    Point toStage(Point inPicture) const {
        return {(inPicture.x - area.x) / scale.x, (inPicture.y - area.y) / scale.y};
    }

    Rect area;
    Point scale{1, 1};
};

} // namespace platform
