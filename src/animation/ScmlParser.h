#pragma once

#include "platform/data/Record.h"

namespace animation {

class ScmlData;

/// Reads the object form of an SCML document: attributes under "@name", children under their element's name.
class ScmlParser {
public:
    /// Fills `data`, which must not be ready yet, and sends its SCML_READY. A document that could not be
    /// played is refused with a DataError that names the data and the fault, and leaves `data` as it was.
    static void parseScml(ScmlData& data, platform::Record document);
};

} // namespace animation
