// bench <report.json> [measurement...]: runs all measurements, or those named. Exits with 1 on a missed limit.

#include "bench/Measurement.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <fstream>

namespace tools::bench {
namespace {

void print(const Figure& figure) {
    std::printf("  %-52s %10.4g %-3s", figure.name.c_str(), figure.value, figure.unit.c_str());
    if (figure.limit) {
        std::printf("  at most %-6g %s", *figure.limit, figure.missed() ? "MISSED" : "ok");
    }
    std::printf("\n");
}

nlohmann::json toJson(const Figure& figure) {
    nlohmann::json entry{{"name", figure.name}, {"value", figure.value}, {"unit", figure.unit}};
    if (figure.limit) {
        entry["limit"] = *figure.limit;
        entry["missed"] = figure.missed();
    }
    return entry;
}

int run(const std::string& reportPath, const std::vector<std::string>& wanted) {
    nlohmann::json report;
    bool missed = false;
    for (const Measurement* measurement : Measurement::all()) {
        if (!wanted.empty() && std::find(wanted.begin(), wanted.end(), measurement->name()) == wanted.end()) {
            continue;
        }
        std::printf("%s\n", measurement->name());
        std::fflush(stdout);
        for (const Figure& figure : measurement->measure()) {
            print(figure);
            report[measurement->name()].push_back(toJson(figure));
            missed = missed || figure.missed();
        }
    }
    if (report.empty()) {
        throw std::runtime_error("there is no measurement of that name");
    }
    if (!(std::ofstream(reportPath) << report.dump(2) << std::endl)) {
        throw std::runtime_error("cannot write " + reportPath);
    }
    return missed ? 1 : 0;
}

} // namespace
} // namespace tools::bench

int main(int argc, char** argv) {
    try {
        if (argc < 2) {
            throw std::runtime_error("usage: bench <report.json> [measurement...]");
        }
        return tools::bench::run(argv[1], {argv + 2, argv + argc});
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench: %s\n", error.what());
        return 2;
    }
}
