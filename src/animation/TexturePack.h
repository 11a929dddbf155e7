#pragma once

#include "platform/core/Event.h"
#include "platform/display/Texture.h"

#include <string>

namespace platform {
class TextureAtlas;
}

namespace animation {

class ScmlData;

inline constexpr platform::Event<> TEXTURE_PACK_READY{"TexturePackReady"};

/// Binds the image files of a document to the regions of an atlas.
class TexturePack : public platform::EventDispatcher {
public:
    using Textures = std::vector<std::vector<platform::Texture>>;

    /// The atlas must live until the pack is ready.
    TexturePack(std::string name, const platform::TextureAtlas& atlas)
        : name_(std::move(name)), atlas_(atlas) {}

    /// Gives each file the region of its name, less the extension, and sends TEXTURE_PACK_READY. Throws when
    /// a region is missing. A pack that is ready stays as it is.
    void createTexturePack(const ScmlData& data);

    const std::string& name() const { return name_; }
    bool isReady() const { return ready_; }
    /// By folder, then by file.
    const Textures& textureVec() const { return textures_; }
    const platform::Texture& getTexture(std::size_t folderID, std::size_t fileID) const {
        return textures_.at(folderID).at(fileID);
    }

private:
    const platform::Texture& findRegion(const std::string& fileName) const;

    std::string name_;
    const platform::TextureAtlas& atlas_;
    bool ready_ = false;
    Textures textures_;
};

} // namespace animation
