#pragma once

#include "platform/data/Bytes.h"

#include <pugixml.hpp>

namespace platform {

/// Parses UTF-8 XML. Throws a `DataError` that names `source` and the line when it is malformed or nested
/// too deeply for a recursive walk.
pugi::xml_document parseXml(ByteView bytes, std::string_view source, unsigned options = pugi::parse_default);

} // namespace platform
