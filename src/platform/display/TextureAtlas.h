#pragma once

#include "platform/display/Texture.h"

#include <map>
#include <string>

namespace pugi {
class xml_node;
}

namespace platform {

/// The named regions of one sheet.
class TextureAtlas {
public:
    /// Reads `<atlas><region name x y width height/>...</atlas>`, given in the sheet's pixels, from the
    /// element or its document. Throws DataError for a region that leaves the sheet.
    TextureAtlas(std::string name, const Texture& sheet, const pugi::xml_node& definition);

    /// Throws DataError, naming the region and the atlas, when there is none.
    const Texture& getTexture(std::string_view name) const;
    /// Null when there is none.
    const Texture* findTexture(std::string_view name) const;
    /// In alphabetical order.
    std::vector<std::string> getNames(std::string_view prefix = {}) const;

private:
    std::string name_;
    std::map<std::string, Texture, std::less<>> textures_;
};

} // namespace platform
