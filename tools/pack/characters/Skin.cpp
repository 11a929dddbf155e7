/*
 * Gathers the joint boxes of the images in a folder of SVG sheets and picks those that dress one
 * character. `readPieceImages` builds the index by image name, and `chooseSkin` turns it into a
 * map by part. Neither draws anything.
 */
#include "pack/characters/Skin.h"

#include "pack/characters/Source.h"
#include "pack/support/Files.h"

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <sstream>

namespace tools::pack::characters {
namespace {

// The parts a skin may have; a required one must have an image, the others may be left out.
constexpr struct {
    const char* name;
    bool required;
} PARTS[] = {{"head", true},    {"torso", true},  {"arm", true},   {"hand", true},  {"thigh", true},
             {"shin", true},    {"foot", true},   {"jaw", false},  {"lids", false}, {"back", false},
             {"weapon", false}, {"flash", false}, {"trail", false}};

void readSheet(const std::filesystem::path& file, PieceImages& images) {
    pugi::xml_document sheet;
    if (const auto result = sheet.load_file(file.c_str()); !result)
        throw std::runtime_error(result.description());
    for (const pugi::xml_node node : sheet.document_element().children("svg")) {
        PieceImage image{node.attribute("id").value()};
        std::istringstream box(node.attribute("viewBox").value());
        // The four numbers must be parted by white space, as a comma stops the reading. A missing
        // viewBox reads as empty text and fails here too.
        if (!(box >> image.left >> image.top >> image.width >> image.height) || image.width <= 0 ||
            image.height <= 0)
            throw std::runtime_error("\"" + image.name + "\" needs a viewBox to place its joint");
        images[image.name] = image;
    }
}

} // namespace

PieceImages readPieceImages(const std::filesystem::path& directory) {
    PieceImages images;
    for (const Path& file : findFiles(directory, ".svg"))
        within(file.string(), [&] { readSheet(file, images); });
    return images;
}

PieceImages chooseSkin(const PieceImages& images, const std::string& character,
                       const nlohmann::json& shared) {
    PieceImages chosen;
    for (const auto& part : PARTS) {
        // For the character "knight", the part "head" is looked up as "knight_head" unless
        // `shared` gives a name.
        const std::string name = shared.value(part.name, character + "_" + part.name);
        if (const auto found = images.find(name); found != images.end())
            chosen[part.name] = found->second;
        else if (part.required || shared.contains(part.name))
            throw std::runtime_error("no image named \"" + name + "\"");
    }
    // A known part named in `shared` has been chosen by now or has thrown, so what is left over is
    // a key that is no part at all.
    for (const auto& entry : shared.items())
        if (!chosen.contains(entry.key()))
            throw std::runtime_error("no part named \"" + entry.key() + "\"");
    return chosen;
}

} // namespace tools::pack::characters
