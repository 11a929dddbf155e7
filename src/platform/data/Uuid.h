#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace platform {

using UuidBytes = std::array<std::uint8_t, 16>;

/// A version 4 UUID in its usual lower-case text form.
std::string makeUuid(UuidBytes random);

} // namespace platform
