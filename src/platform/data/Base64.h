#pragma once

#include "platform/data/Bytes.h"

#include <optional>
#include <string>

/// Base64 with the standard alphabet, "=" padding and no line breaks.
namespace platform::base64 {

std::string encode(ByteView bytes);

/// `decode` refuses a longer text. Nothing that we read comes near it, and the size of the output for a text
/// of some 700 MB would not fit in 32 bits.
inline constexpr std::size_t MAX_TEXT_BYTES = 16 << 20;

/// Skips white space; nothing when the rest is not Base64, or is longer than `MAX_TEXT_BYTES`.
std::optional<Bytes> decode(std::string_view text);

} // namespace platform::base64
