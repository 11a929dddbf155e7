#pragma once

#include "platform/data/Bytes.h"

#include <string>

namespace platform {

/// The SHA-256 digest as 64 lower-case hexadecimal digits.
std::string sha256Hex(ByteView bytes);

} // namespace platform
