/*
 * Packs audio, the cast with the data files, and graphics, then zips the resulting libraries and
 * writes them out with the contact sheets. Audio and cast run on threads of their own beside
 * graphics on the calling thread, and all three use the same cache at once. Their results meet in
 * one map from library name to files, which is zipped in parallel.
 */
#include "pack/Packer.h"

#include "pack/audio/AudioLibrary.h"
#include "pack/characters/Cast.h"
#include "pack/data/DataLibrary.h"
#include "pack/graphics/GraphicsLibraries.h"
#include "pack/support/Parallel.h"
#include "platform/data/Amf3.h"

#include <nlohmann/json.hpp>

namespace tools::pack {
namespace {

using Libraries = std::map<std::string, Files>;

/// The cast's animations, and the data files with the cast's records added to the level data.
Libraries packCastAndData(const Sources& sources, const Cache& cache) {
    const std::string recordsFile = "records.dat";
    const Path characters = sources.content / "characters";
    const std::string inputs = fingerprint(findFiles(characters, ".json")) +
                               fingerprint(findFiles(sources.content / "art/atlas1/characters", ".svg"));
    // The key has to cover whatever the cast is expanded from, or a changed source would still
    // yield the old animations. The records are cached along with the animations because both come
    // from the same expansion.
    Files animations = cache.fetch("cast " + inputs, [&] {
        const Cast cast = expandCast(sources.content);
        Files files{{recordsFile, platform::amf3::encode(cast.records)}};
        for (const auto& [name, document] : cast.documents)
            files[name + ".dat"] = platform::amf3::encode(document);
        return files;
    });

    platform::Json data = readDataSources(sources.content / "data");
    // Extracting also removes the records from the animations, which would otherwise ship them in
    // their own library too. This happens outside the cached step, so it is done for a cached
    // result as well.
    const platform::Json records = platform::amf3::decode(animations.extract(recordsFile).mapped());
    mergeData(data["dat14"]["levels"]["characters"], records, characters);
    return {{"library_scml", animations}, {"library_data", makeDataLibrary(data, sources.dataKey)}};
}

Files zipAll(const Libraries& libraries) {
    const std::vector<Libraries::value_type> list(libraries.begin(), libraries.end());
    const auto zipOne = [](const auto& library) {
        return Files{{library.first + ".zip", makeZip(library.second)}};
    };
    Files zips;
    for (Files& zip : parallelMap(list, zipOne))
        zips.merge(zip);
    return zips;
}

} // namespace

void packLibraries(const Sources& sources, const Cache& cache, const Path& libraryFolder,
                   const Path& sheetFolder) {
    auto audio = std::async(std::launch::async, [&] { return packAudio(sources, cache); });
    auto data = std::async(std::launch::async, [&] { return packCastAndData(sources, cache); });
    Graphics graphics = packGraphics(sources, cache);

    // Getting a result waits for its thread and rethrows its error here, before the first folder
    // is written.
    Libraries libraries = data.get();
    libraries.merge(graphics.libraries);
    libraries["library_audio"] = audio.get();
    writeFolder(libraryFolder, zipAll(libraries));
    writeFolder(sheetFolder, graphics.contactSheets);
    // Comes last, when all three tasks have made their fetches.
    cache.prune();
}

} // namespace tools::pack
