#pragma once

namespace app {

/// A report of the car's travel to the statistics.
struct PositionUpdateData {
    double dy = 0; ///< Pixels since the last report; positive in both directions.
};

} // namespace app
