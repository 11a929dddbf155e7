#pragma once

#include "platform/data/Bytes.h"
#include "platform/data/Json.h"

/// AMF3, for the values that JSON can hold: null, booleans, numbers, texts, arrays and objects.
namespace platform::amf3 {

/// Decodes one value; references become copies. Throws `DataError`, naming `source` and the offset, on
/// input that is truncated, cyclic, too deep, too large once expanded, or followed by more bytes.
Json decode(ByteView bytes, std::string_view source = "AMF3");

/// Encodes `value`, writing repeated texts, key sets, arrays and objects as references.
Bytes encode(const Json& value);

} // namespace platform::amf3
