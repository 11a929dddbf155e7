// bench <report.json> [measurement...]: runs all measurements, or those named. Exits with 1 on a missed
// limit.

#include "bench/Measurement.h"

int main(int argc, char** argv) {
    return tools::runReport(argc, argv, tools::bench::Measurement::all());
}
