#pragma once

#include "platform/data/Blowfish.h"

#include <string>

/// The cipher envelope around the data manifest and the save game's hash: the Base64 text of an
/// initialisation vector followed by Blowfish-CBC ciphertext. The key's UTF-8 bytes are used as they are.
namespace platform::envelope {

std::string seal(ByteView plain, std::string_view key, const blowfish::Iv& iv);

/// Nothing when `sealed` is malformed. A wrong key gives nothing or garbage: compare what comes out.
std::optional<Bytes> open(std::string_view sealed, std::string_view key);

} // namespace platform::envelope
