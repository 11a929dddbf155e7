#pragma once

#include "report/Report.h"

namespace tools::bench {

/// Define one as a constant in a file under measurements/, and `make bench` runs it.
class Measurement {
public:
    Measurement(const char* name, Figures (*measure)());

    /// In the order of their names.
    static std::vector<Section> all();
};

} // namespace tools::bench
