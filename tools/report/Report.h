#pragma once

#include "report/Figure.h"

#include <functional>

namespace tools {

/// A named part of a report, which is measured only when it is wanted.
struct Section {
    std::string name;
    std::function<Figures()> measure;
};

/// The `main` of a measuring tool, called as `tool <report.json> [section...]`. Measures all sections, or
/// those named, prints their figures and writes them to the file. Gives the exit code: 1 when a figure missed
/// its bound, 2 on any other failure.
int runReport(int argc, char** argv, const std::vector<Section>& sections);

} // namespace tools
