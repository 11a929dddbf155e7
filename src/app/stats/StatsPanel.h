#pragma once

#include "app/stats/StatsReport.h"

#include <memory>

namespace platform {
class Container;
}

namespace app {

/// The scrolling content of the statistics tab: labels to the left of a gutter, values to its right.
std::shared_ptr<platform::Container> layoutStats(const std::vector<StatsLine>& lines);

} // namespace app
