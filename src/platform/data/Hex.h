#pragma once

#include "platform/data/Bytes.h"

#include <string>

namespace platform {

/// Two lower-case hexadecimal digits for each byte.
inline std::string toHex(ByteView bytes) {
    constexpr std::string_view DIGITS = "0123456789abcdef";
    std::string text;
    for (const std::uint8_t byte : bytes)
        text.append({DIGITS[byte >> 4], DIGITS[byte & 0xF]});
    return text;
}

} // namespace platform
