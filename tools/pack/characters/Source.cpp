/*
 * Small helpers for reading JSON sources with errors that name their place, and for rounding
 * numbers.
 */
#include "pack/characters/Source.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>

namespace tools::pack::characters {

nlohmann::json readSource(const std::filesystem::path& file) {
    return within(file.string(), [&] {
        std::ifstream stream(file);
        if (!stream)
            throw std::runtime_error("cannot be read");
        return nlohmann::json::parse(stream, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
    });
}

const nlohmann::json& lookUp(const nlohmann::json& table, const std::string& kind, const std::string& name) {
    // On a value that is not an object `find` also gives `end()`, so that ends in the same error.
    // The result refers into `table`, which must outlive it.
    const auto found = table.find(name);
    if (found == table.end())
        throw std::runtime_error("no " + kind + " named \"" + name + "\"");
    return *found;
}

double rounded(double value, int decimals) {
    // With 2 decimals, 2.346 becomes 235 and then 2.35.
    const double factor = std::pow(10.0, decimals);
    return std::round(value * factor) / factor + 0.0; // adding zero turns -0 into 0
}

} // namespace tools::pack::characters
