#pragma once

#include "app/Constants.h"
#include "framework/core/AssetManager.h"
#include "platform/display/TextureAtlas.h"

#include <string>
#include <string_view>
#include <vector>

namespace app {

/// The names of the regions of the game's atlases, to say which picture an image shows. A picture of no
/// atlas, or of one that is not loaded yet, has no name here.
class PictureNames {
public:
    /// Empty when it has none.
    std::string_view of(const platform::Texture& texture) {
        if (pictures_.empty()) {
            read();
        }
        for (const Picture& picture : pictures_) {
            if (picture.sheet == texture.sheet() && picture.uv == texture.uv()) {
                return picture.name;
            }
        }
        return {};
    }

private:
    /// Where a region lies; the sheet is not kept alive, since the game owns it.
    struct Picture {
        const platform::TextureSheet* sheet;
        platform::Rect uv;
        std::string name;
    };

    void read() {
        if (!framework::AssetManager::exists()) {
            return;
        }
        const framework::AssetManager& assets = framework::AssetManager::instance();
        for (const std::string_view atlas : {ATLAS_1, ATLAS_2, ATLAS_3, ATLAS_4}) {
            if (!assets.contains(atlas)) {
                continue;
            }
            const platform::TextureAtlas& regions = assets.getTextureAtlasByName(atlas);
            for (std::string& name : regions.getNames()) {
                const platform::Texture& region = regions.getTexture(name);
                pictures_.push_back({region.sheet(), region.uv(), std::move(name)});
            }
        }
    }

    std::vector<Picture> pictures_;
};

} // namespace app
