#pragma once

#include "platform/data/Bytes.h"

#include <array>
#include <optional>

/// Blowfish in CBC mode with PKCS#5 padding. A key that is not 8 to 56 bytes long throws `DataError`.
namespace platform::blowfish {

inline constexpr std::size_t BLOCK_BYTES = 8;
using Iv = std::array<std::uint8_t, BLOCK_BYTES>;

Bytes encrypt(ByteView plain, ByteView key, Iv iv);

/// Nothing when the input is not whole blocks or its padding is wrong.
std::optional<Bytes> decrypt(ByteView cipher, ByteView key, Iv iv);

} // namespace platform::blowfish
