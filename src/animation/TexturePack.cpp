/*
 * Resolves the image files of an SCML document to atlas regions, keeping a copy of each texture in
 * the document's folder and file order, so getTexture takes the same indices as the document. A
 * file without a region ends the build with an exception before the pack is marked ready or its
 * event goes out.
 */
#include "animation/TexturePack.h"

#include "animation/ScmlData.h"
#include "platform/data/Format.h"
#include "platform/display/TextureAtlas.h"

#include <stdexcept>

namespace animation {

void TexturePack::createTexturePack(const ScmlData& data) {
    if (ready_)
        return;
    // An attempt that threw leaves a partly filled table, so the next one starts from empty.
    textures_.clear();
    for (const Folder& folder : data.folders()) {
        textures_.emplace_back();
        for (const File& file : folder.files)
            textures_.back().push_back(findRegion(file.name));
    }
    ready_ = true;
    dispatch(TEXTURE_PACK_READY);
}

const platform::Texture& TexturePack::findRegion(const std::string& fileName) const {
    // Cuts at the last dot only: "hero/arm.l.png" becomes "hero/arm.l". Without a dot, rfind gives
    // npos and the whole name is kept.
    const std::string region = fileName.substr(0, fileName.rfind('.'));
    if (const platform::Texture* texture = atlas_.findTexture(region))
        return *texture;

    std::string existing;
    for (const std::string& name : atlas_.getNames())
        existing.append(existing.empty() ? "" : ",").append(name);
    throw std::runtime_error(platform::format(
        "Texture %s did not exist in the provided TextureAtlas. Check the pathing in your SCML file, as it "
        "should match the TextureAtlas XML. Existing textures in this atlas are: %s.",
        region, existing));
}

} // namespace animation
