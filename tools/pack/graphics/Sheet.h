#pragma once

#include "pack/graphics/Sprite.h"
#include "pack/support/Files.h"

#include <pugixml.hpp>

namespace tools::pack {

/// An SVG file of artwork. Each `<svg>` child of its root is one image, named by its id.
class Sheet {
public:
    /// The styles and definitions of `commonFile` apply too, under the sheet's own.
    Sheet(const Path& file, const Path& commonFile);

    /// Every image at `scale` times its design size, untrimmed.
    std::vector<Sprite> render(double scale) const;

private:
    Sprite renderImage(pugi::xml_node image, double scale) const;
    Bytes standaloneSvg(pugi::xml_node image) const;
    std::vector<pugi::xml_node> partsUsedBy(pugi::xml_node image) const;
    [[noreturn]] void fail(pugi::xml_node image, std::string_view problem) const;

    std::string fileName_;
    pugi::xml_document common_;
    pugi::xml_document sheet_;
    std::vector<pugi::xml_node> styles_;
    std::map<std::string, pugi::xml_node> elementsById_;
};

} // namespace tools::pack
