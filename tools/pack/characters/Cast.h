#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <string>

namespace tools::pack {

/// Every character in the form that the game loads.
struct Cast {
    /// Animation documents by their entry name in the animation library.
    std::map<std::string, nlohmann::json> documents;
    /// The "characters" list of the level data.
    nlohmann::json records = nlohmann::json::array();
};

/// Expands the rigs, skins and combat figures under `contentDirectory`; content/characters/README.md
/// describes them. A bad source throws a `std::runtime_error` that names the file and the reason.
Cast expandCast(const std::filesystem::path& contentDirectory);

} // namespace tools::pack
