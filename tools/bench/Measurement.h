#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tools::bench {

struct Figure {
    std::string name;
    double value = 0;
    std::string unit;
    /// The most it may be; none for a figure that only informs.
    std::optional<double> limit;

    bool missed() const { return limit && !(value <= *limit); }
};

using Figures = std::vector<Figure>;

/// Define one as a constant in a file under measurements/, and `make bench` runs it.
class Measurement {
public:
    Measurement(const char* name, Figures (*measure)());

    const char* name() const { return name_; }
    Figures measure() const { return measure_(); }

    /// In the order of their names.
    static std::vector<const Measurement*> all();

private:
    const char* name_;
    Figures (*measure_)();
};

} // namespace tools::bench
