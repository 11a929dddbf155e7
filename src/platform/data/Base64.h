#pragma once

#include "platform/data/Bytes.h"

#include <optional>
#include <string>

/// Base64 with the standard alphabet, "=" padding and no line breaks.
namespace platform::base64 {

std::string encode(ByteView bytes);

/// Skips white space; nothing when the rest is not Base64.
std::optional<Bytes> decode(std::string_view text);

} // namespace platform::base64
