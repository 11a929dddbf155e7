#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <map>
#include <string>

namespace tools::pack::characters {

/// An image of a puppet piece. Its box is the image's viewBox, so the piece's joint lies at (0, 0).
struct PieceImage {
    std::string name;
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

/// Images by name, or by the part they show.
using PieceImages = std::map<std::string, PieceImage>;

/// The images of every sheet in `directory`, by name.
PieceImages readPieceImages(const std::filesystem::path& directory);

/// A character's images by part: "<character>_<part>", unless `shared` names another image for that part.
PieceImages chooseSkin(const PieceImages& images, const std::string& character, const nlohmann::json& shared);

} // namespace tools::pack::characters
