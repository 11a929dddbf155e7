#pragma once

#include "platform/display/Texture.h"

#include <pugixml.hpp>

namespace platform {

/// The root element of a definition, given that element or its document.
pugi::xml_node definitionRoot(const pugi::xml_node& definition);

/// Cuts from `whole` the rectangle that an element gives in pixels as x, y, width and height. Throws
/// DataError, naming `where`, if it does not lie inside.
Texture readRegion(const Texture& whole, const pugi::xml_node& element, std::string_view where);

} // namespace platform
