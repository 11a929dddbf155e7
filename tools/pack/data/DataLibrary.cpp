/*
 * Gathers numbered JSON sources into one object and packs its members as AMF3 files with a sealed
 * manifest. `readDataSources` parses the files, expands level plans on the way and merges files
 * that share a number. `makeDataLibrary` then encodes each member and lists its digest, so the
 * manifest can only be written last.
 */
#include "pack/data/DataLibrary.h"

#include "pack/data/LevelPlans.h"
#include "pack/support/XmlText.h"
#include "platform/data/Amf3.h"
#include "platform/data/DataError.h"
#include "platform/data/Envelope.h"
#include "platform/data/Sha256.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace tools::pack {
namespace {

using platform::DataError;
using platform::Json;

constexpr std::string_view MANIFEST = "dat00";

// Gives "dat14" for "dat14-levels.json". The number must have two digits, and dat00 is refused
// because the manifest takes that name.
std::string dataNameOf(const Path& file) {
    const std::string stem = file.stem();
    std::string name = stem.substr(0, stem.find('-'));
    if (name.size() != MANIFEST.size() || !name.starts_with("dat") || name == MANIFEST ||
        name.find_first_not_of("0123456789", 3) != name.npos)
        throw DataError("a data file is named datNN-<what>.json, from dat01 up", file.string());
    return name;
}

Json parseFile(const Path& file) {
    try {
        Json source = Json::parse(readFile(file), nullptr, true, /*ignore_comments=*/true);
        if (source.contains("level-plans")) {
            // The expanded plans stand in for the whole file, two levels deep under "levels";
            // other members beside "level-plans" are not carried over.
            return {{"levels", {{"levels", expandLevelPlans(source["level-plans"])}}}};
        }
        return source;
    } catch (const Json::exception& error) {
        throw DataError(error.what(), file.string());
    }
}

/// Drawn from the manifest's own digest: it differs between manifests, and packing stays repeatable.
platform::blowfish::Iv ivFor(ByteView manifest) {
    platform::blowfish::Iv iv{};
    // Takes the leading hex digits as characters, not the bytes that they spell.
    std::copy_n(platform::sha256Hex(manifest).begin(), iv.size(), iv.begin());
    return iv;
}

} // namespace

Json readDataSources(const Path& folder) {
    Json data = Json::object();
    // `data[...]` makes a null member for a new number, which `mergeData` fills with the first
    // file. Lists are joined in file order.
    for (const Path& file : findFiles(folder, ".json"))
        mergeData(data[dataNameOf(file)], parseFile(file), file.string());
    return data;
}

// Lists [1, 2] and [3] become [1, 2, 3]; a 5 over a 5 passes, a 6 over a 5 throws. A null in
// `into` counts as not yet set. After a throw, `into` may be partly merged.
void mergeData(Json& into, const Json& addition, const std::string& where) {
    if (into.is_null()) {
        into = addition;
    } else if (into.is_array() && addition.is_array()) {
        into.insert(into.end(), addition.begin(), addition.end());
    } else if (into.is_object() && addition.is_object()) {
        for (const auto& [key, value] : addition.items())
            mergeData(into[key], value, where + " > " + key);
    } else if (into != addition) {
        throw DataError("an earlier file gives another value", where);
    }
}

Files makeDataLibrary(const Json& data, std::string_view key) {
    Files files;
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("manifest");
    for (const auto& [name, value] : data.items()) {
        // The digest covers the encoded bytes exactly as they are stored, not the JSON value.
        const Bytes& bytes = files[name + ".dat"] = platform::amf3::encode(value);
        pugi::xml_node entry = root.append_child("entry");
        entry.append_child("id").text() = name.c_str();
        entry.append_child("digest").text() = platform::sha256Hex(bytes).c_str();
    }
    const Bytes manifest = xmlBytes(document);
    files[std::string(MANIFEST) + ".dat"] =
        platform::toBytes(platform::envelope::seal(manifest, key, ivFor(manifest)));
    return files;
}

} // namespace tools::pack
