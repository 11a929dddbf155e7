// bench <report.json> [measurement...]: runs all measurements, or those named. Exits with 1 on a missed
// limit.

#include "bench/Measurement.h"
#include "platform/desktop/LargePages.h"

int main(int argc, char** argv) {
    // Measured as the game runs.
    platform::restartWithLargePages(argv);
    return tools::runReport(argc, argv, tools::bench::Measurement::all());
}
