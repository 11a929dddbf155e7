#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tools {

/// Something that was measured. One without bounds only informs.
struct Figure {
    std::string name;
    double value = 0;
    std::string unit;
    std::optional<double> most;
    std::optional<double> least;

    /// A value that is not a number misses any bound.
    bool missed() const { return (most && !(value <= *most)) || (least && !(value >= *least)); }
};

using Figures = std::vector<Figure>;

} // namespace tools
