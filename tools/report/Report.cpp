/*
 * Measures the chosen sections, prints each figure as it goes and writes them together to a JSON
 * file. runReport() checks the arguments, choose() picks the sections, and measure() runs them and
 * tells whether the bounds held. Failures travel as exceptions to runReport(), which turns them
 * into an exit code.
 */
#include "report/Report.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

namespace tools {
namespace {

int decimalsFor(double value) {
    if (value == std::trunc(value)) {
        return 0;
    }
    return std::abs(value) >= 10 ? 1 : 3;
}

void print(const Figure& figure) {
    std::printf("  %-60s %10.*f %-3s", figure.name.c_str(), decimalsFor(figure.value), figure.value,
                figure.unit.c_str());
    if (figure.least) {
        std::printf("  at least %g", *figure.least);
    }
    if (figure.most) {
        std::printf("  at most %g", *figure.most);
    }
    std::printf("%s\n", figure.missed() ? "  MISSED" : figure.least || figure.most ? "  ok" : "");
}

nlohmann::json toJson(const Figure& figure) {
    nlohmann::json entry{{"name", figure.name}, {"value", figure.value}, {"unit", figure.unit}};
    for (const auto& [key, bound] : {std::pair{"least", figure.least}, std::pair{"most", figure.most}}) {
        if (bound) {
            entry[key] = *bound;
            // Present only for a figure with a bound, and judged against both bounds whichever one
            // is being written.
            entry["missed"] = figure.missed();
        }
    }
    return entry;
}

// Keeps the order of the names, and a name given twice is measured twice. An unknown name throws
// before any measuring starts. No names means all sections.
std::vector<Section> choose(const std::vector<Section>& sections, const std::vector<std::string>& names) {
    std::vector<Section> chosen;
    for (const std::string& name : names) {
        const auto found = std::find_if(sections.begin(), sections.end(),
                                        [&](const Section& section) { return section.name == name; });
        if (found == sections.end()) {
            std::string known;
            for (const Section& section : sections) {
                known += ' ' + section.name;
            }
            throw std::runtime_error('"' + name + "\" is not one of:" + known);
        }
        chosen.push_back(*found);
    }
    return names.empty() ? sections : chosen;
}

/// Gives whether every figure holds.
bool measure(const std::vector<Section>& sections, const std::string& path) {
    nlohmann::json report;
    bool missed = false;
    for (const Section& section : sections) {
        std::printf("%s\n", section.name.c_str());
        // Shows the heading while the section is still being measured, which can take long.
        std::fflush(stdout);
        for (const Figure& figure : section.measure()) {
            print(figure);
            // The first figure turns the empty entry into an array; a section without figures gets
            // no entry.
            report[section.name].push_back(toJson(figure));
            missed = missed || figure.missed();
        }
    }
    // std::endl flushes, so a failed write shows in the stream before it is tested.
    if (!(std::ofstream(path) << report.dump(2) << std::endl)) {
        throw std::runtime_error("cannot write " + path);
    }
    return !missed;
}

} // namespace

int runReport(int argc, char** argv, const std::vector<Section>& sections) {
    try {
        if (argc < 2) {
            throw std::runtime_error("the arguments are <report.json> [section...]");
        }
        // With only the report path given, the range of names is empty.
        return measure(choose(sections, {argv + 2, argv + argc}), argv[1]) ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
        return 2;
    }
}

} // namespace tools
