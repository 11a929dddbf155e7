/*
 * Finds the root element of an XML definition, and turns an element's pixel rectangle into a
 * texture cut from a larger one.
 */
#include "platform/display/RegionReader.h"

#include "platform/data/DataError.h"

namespace platform {

pugi::xml_node definitionRoot(const pugi::xml_node& definition) {
    if (definition.type() != pugi::node_document) {
        return definition;
    }
    return definition.find_child(
        [](const pugi::xml_node& node) { return node.type() == pugi::node_element; });
}

Texture readRegion(const Texture& whole, const pugi::xml_node& element, std::string_view where) {
    // A missing attribute reads as 0. At scale 2, an x of 30 pixels becomes 15 design units.
    const auto read = [&](const char* name) { return element.attribute(name).as_int() / whole.scale(); };
    const Rect area{read("x"), read("y"), read("width"), read("height")};
    // Touching the far edges is allowed.
    if (area.x < 0 || area.y < 0 || area.width < 0 || area.height < 0 || area.right() > whole.width() ||
        area.bottom() > whole.height()) {
        throw DataError("a region lies outside its image", where);
    }
    return whole.region(area);
}

} // namespace platform
