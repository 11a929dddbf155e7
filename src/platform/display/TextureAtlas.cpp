/*
 * Builds a sorted map from names to regions of one sheet, and answers lookups by exact name or by
 * prefix. The returned textures are the map's own entries, so they must not be used after the
 * atlas is gone.
 */
#include "platform/display/TextureAtlas.h"

#include "platform/data/DataError.h"
#include "platform/display/RegionReader.h"

namespace platform {

TextureAtlas::TextureAtlas(std::string name, const Texture& sheet, const pugi::xml_node& definition)
    : name_(std::move(name)) {
    for (const pugi::xml_node& region : definitionRoot(definition).children("region")) {
        const std::string regionName = region.attribute("name").value();
        // When a name occurs twice, the later region replaces the earlier.
        textures_[regionName] = readRegion(sheet, region, name_ + ", \"" + regionName + '"');
    }
}

const Texture& TextureAtlas::getTexture(std::string_view name) const {
    if (const Texture* texture = findTexture(name)) {
        return *texture;
    }
    throw DataError("no texture named \"" + std::string(name) + '"', name_);
}

const Texture* TextureAtlas::findTexture(std::string_view name) const {
    const auto place = textures_.find(name);
    return place == textures_.end() ? nullptr : &place->second;
}

std::vector<std::string> TextureAtlas::getNames(std::string_view prefix) const {
    std::vector<std::string> names;
    // Names sharing a prefix are neighbours in the sorted map, so the walk stops at the first that
    // differs. An empty prefix lists them all.
    for (auto entry = textures_.lower_bound(prefix);
         entry != textures_.end() && entry->first.starts_with(prefix); ++entry) {
        names.push_back(entry->first);
    }
    return names;
}

} // namespace platform
