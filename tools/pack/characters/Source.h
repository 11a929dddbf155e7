#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace tools::pack::characters {

/// Runs `work`; if it fails, the reason is passed on with `place` (a file, or an entry in one) in front.
template <typename Work>
auto within(const std::string& place, Work work) {
    try {
        return work();
    } catch (const std::exception& error) {
        throw std::runtime_error(place + ": " + error.what());
    }
}

/// Parses a JSON source, which may hold comments.
nlohmann::json readSource(const std::filesystem::path& file);

/// The member `name` of `table`; fails with "no <kind> named ..." when there is none.
const nlohmann::json& lookUp(const nlohmann::json& table, const std::string& kind, const std::string& name);

/// `value` rounded to `decimals` places.
double rounded(double value, int decimals);

} // namespace tools::pack::characters
