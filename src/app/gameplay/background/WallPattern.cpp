/*
 * Builds the wall patterns by scenario id. Textures are gathered by id first, because the rows
 * refer to them by those ids, and the checks on the way uphold what drawing relies on: full rows,
 * at least one row per pattern, and a scenario 0.
 */
#include "app/gameplay/background/WallPattern.h"

#include "platform/data/DataError.h"
#include "platform/display/TextureAtlas.h"

#include <nlohmann/json.hpp>

namespace app {

using platform::Json;
using platform::Record;
using platform::Texture;

namespace {

constexpr const char* DATA_FILE = "dat13";

// Some fields hold JSON as text within the data. With exceptions turned off, malformed text yields
// a discarded value instead of a parse error.
Json parseEmbedded(Record text) {
    return Json::parse(text.text(), nullptr, false);
}

WallPattern::Row readRow(Record ids, const std::map<int, Texture>& textures) {
    WallPattern::Row row;
    for (std::size_t i = 0; i < row.size(); ++i) {
        // An id that cannot be read becomes -1, which normally matches no texture and so ends in
        // the error below. Ids past the fourth are ignored.
        const auto found = textures.find(ids[i].integer(-1));
        if (found == textures.end()) {
            throw platform::DataError("a wall row lacks a tile", DATA_FILE);
        }
        row[i] = found->second;
    }
    return row;
}

} // namespace

std::map<int, WallPattern> readWallPatterns(Record config, const platform::TextureAtlas& atlas) {
    std::map<int, Texture> textures;
    for (const Record text : config["background"]["textures"]["texture"].items()) {
        const Json json = parseEmbedded(text);
        const Record entry(json);
        // For a repeated texture id the first entry stays, whereas a repeated scenario id below
        // replaces the earlier pattern.
        textures.emplace(entry["id"].integer(), atlas.getTexture(entry["texture"].text()));
    }

    std::map<int, WallPattern> patterns;
    for (const Record scenario : config["background"]["scenarios"]["scenario"].items()) {
        const Json rows = parseEmbedded(scenario["pattern"]);
        const Json filler = parseEmbedded(scenario["filler"]);
        WallPattern pattern{{}, atlas.getTexture(Record(filler)["texture"].text())};
        for (const Record ids : Record(rows).items()) {
            pattern.rows.push_back(readRow(ids, textures));
        }
        // rowOf divides by the number of rows, so an empty pattern must not get through.
        if (pattern.rows.empty()) {
            throw platform::DataError("a wall pattern has no rows", DATA_FILE);
        }
        patterns[scenario["id"].integer()] = std::move(pattern);
    }
    // Background falls back on scenario 0 for ids without a pattern.
    if (!patterns.contains(0)) {
        throw platform::DataError("there is no scenario 0", DATA_FILE);
    }
    return patterns;
}

} // namespace app
