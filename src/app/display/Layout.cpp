/*
 * Relates the stage size to the base resolution, reading the size anew at each call.
 */
#include "app/display/Layout.h"

#include "app/Constants.h"
#include "framework/core/Forgeline.h"
#include "platform/display/Stage.h"

namespace app {

platform::Size stageSize() {
    return framework::Forgeline::instance().stage().size();
}

double fitFactor() {
    const auto [width, height] = stageSize();
    // The smaller ratio wins: with 2 across and 1.5 down, the result is 1.5.
    return std::min(width / BASE_RESOLUTION_WIDTH, height / BASE_RESOLUTION_HEIGHT);
}

double fillFactor() {
    const auto [width, height] = stageSize();
    return std::max(width / BASE_RESOLUTION_WIDTH, height / BASE_RESOLUTION_HEIGHT);
}

double widthFactor() {
    return stageSize().width / BASE_RESOLUTION_WIDTH;
}

} // namespace app
