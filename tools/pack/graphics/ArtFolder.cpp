/*
 * Renders the SVG sheets of one art folder into sprites, with a cache in front of the drawing.
 * `render` goes through `renderSheet` for each sheet and joins the results, while `contactSheets`
 * caches its pages for the whole folder.
 */
#include "pack/graphics/ArtFolder.h"

#include "pack/graphics/ContactSheet.h"
#include "pack/graphics/Sheet.h"
#include "pack/support/Parallel.h"
#include "platform/data/DataError.h"
#include "platform/data/Format.h"
#include "platform/data/Png.h"

namespace tools::pack {

using platform::format;

// `sheets_` and `fingerprint_` read `name_`, because the argument has been moved from by then. The
// cache is held by reference and must outlive this object.
ArtFolder::ArtFolder(const Path& content, std::string name, const Cache& cache)
    : name_(std::move(name)), cache_(cache), common_(content / "art/common.svg"),
      sheets_(findFiles(content / "art" / name_, ".svg")),
      fingerprint_(name_ + pack::fingerprint({common_}) + pack::fingerprint(sheets_)) {}

std::vector<Sprite> ArtFolder::render(double scale) const {
    auto rendered = parallelMap(sheets_, [&](const Path& sheet) { return renderSheet(sheet, scale); });
    std::vector<Sprite> sprites;
    std::map<std::string, Path> origins;
    for (std::size_t i = 0; i < sheets_.size(); ++i) {
        for (Sprite& sprite : rendered[i]) {
            // Results are joined one sheet after another, so a clash is reported for the later
            // sheet and names the earlier one.
            if (const auto [origin, isNew] = origins.emplace(sprite.name, sheets_[i]); !isNew)
                throw platform::DataError(
                    format("\"%s\" is also in %s", sprite.name, origin->second.string()),
                    sheets_[i].string());
            sprites.push_back(std::move(sprite));
        }
    }
    return sprites;
}

Files ArtFolder::contactSheets() const {
    return cache_.fetch("contact sheets " + fingerprint_,
                        [&] { return makeContactSheets(name_, render(1)); });
}

std::vector<Sprite> ArtFolder::renderSheet(const Path& sheet, double scale) const {
    // The key covers the scale, the sheet and the common file, so a change to the common file
    // redraws every sheet.
    const Files images = cache_.fetch(format("sheet %s %s", scale, pack::fingerprint({common_, sheet})), [&] {
        Files pngs;
        for (const Sprite& sprite : Sheet(sheet, common_).render(scale))
            pngs[sprite.name + ".png"] = platform::png::encode(sprite.bitmap);
        return pngs;
    });
    std::vector<Sprite> sprites;
    for (const auto& [file, png] : images)
        sprites.push_back({Path(file).stem(), platform::png::decode(png, file)});
    return sprites;
}

} // namespace tools::pack
