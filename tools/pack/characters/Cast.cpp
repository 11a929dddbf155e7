/*
 * Builds the animation document and the game record of each character listed in cast.json. For
 * each entry it reads the combat row, assembles a Member from build, rig and images, and derives
 * both results from that Member. Entries are visited in name order, which is how nlohmann::json
 * keeps object keys, so the records follow names and not the order in the file.
 */
#include "pack/characters/Cast.h"

#include "pack/characters/Member.h"
#include "pack/characters/Source.h"

namespace tools::pack {

using namespace characters;
using nlohmann::json;

namespace {

CombatFigures readFigures(const json& row) {
    const CombatFigures figures{row.at("health"),  row.at("regen"), row.at("damage"),
                                row.at("seconds"), row.at("coins"), row.at("pool")};
    // characterRecord divides damage by seconds, so 0 must not get through. The pool is an int:
    // 0.5 is read as 0 and refused.
    if (figures.health <= 0 || figures.damage <= 0 || figures.seconds <= 0 || figures.pool <= 0)
        throw std::runtime_error("health, damage, seconds and pool must be above 0");
    if (figures.regen < 0 || figures.coins < 0)
        throw std::runtime_error("regen and coins cannot be below 0");
    return figures;
}

} // namespace

Cast expandCast(const std::filesystem::path& contentDirectory) {
    const auto directory = contentDirectory / "characters";
    const auto castFile = directory / "cast.json";
    const auto combatFile = directory / "combat.json";
    const json entries = readSource(castFile);
    const json combat = readSource(combatFile);
    const json builds = readSource(directory / "builds.json");
    const PieceImages images = readPieceImages(contentDirectory / "art/atlas1/characters");

    const auto assemble = [&](const std::string& name, const json& entry) {
        // Works on a copy of the build, so one character's own proportions do not reach others
        // that share it. The update replaces whole top-level values.
        json proportions = lookUp(builds, "build", entry.at("build"));
        proportions.update(entry.value("proportions", json::object()));
        return Member{"character" + std::to_string(entry.at("id").get<int>()), entry,
                      Rig(directory / "rigs", entry.at("rig"), entry.value("tempo", 1.0)),
                      Puppet(proportions), chooseSkin(images, name, entry.value("shared", json::object()))};
    };

    Cast cast;
    for (const auto& entry : entries.items()) {
        const std::string& name = entry.key();
        // Read outside the block below so that a bad figure is reported against combat.json and
        // not cast.json.
        const CombatFigures figures = within(combatFile.string() + ": " + name,
                                             [&] { return readFigures(lookUp(combat, "row", name)); });
        within(castFile.string() + ": " + name, [&] {
            const Member member = assemble(name, entry.value());
            // The asset name is made from the id alone, so a failed insertion means that the id is
            // taken.
            if (!cast.documents.emplace(member.asset, animationDocument(member)).second)
                throw std::runtime_error("another character has the same id");
            cast.records.push_back(characterRecord(member, figures));
        });
    }
    return cast;
}

} // namespace tools::pack
