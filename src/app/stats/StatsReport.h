#pragma once

#include <string>
#include <vector>

namespace framework {
class Achievements;
}

namespace app {

struct Career;

/// One line of the statistics tab.
struct StatsLine {
    enum class Kind { HEADING, SUBHEADING, ROW };

    Kind kind = Kind::ROW;
    std::string label;
    std::string value;
};

/// The player's figures as they stand, in words. The browser build, with its one level, says nothing of
/// levels.
std::vector<StatsLine> reportStats(const Career& career, const framework::Achievements& achievements);

} // namespace app
