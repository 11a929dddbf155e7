/*
 * Writes an XML document to bytes in memory, indented by one space per level unless another layout
 * is passed.
 */
#pragma once

#include "platform/data/Bytes.h"

#include <pugixml.hpp>

#include <sstream>

namespace tools::pack {

inline platform::Bytes xmlBytes(const pugi::xml_document& document, unsigned layout = pugi::format_indent) {
    std::ostringstream text;
    document.save(text, " ", layout);
    return platform::toBytes(text.str());
}

} // namespace tools::pack
