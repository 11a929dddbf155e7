/*
 * Chains Blowfish and Base64 in both directions, with the initialisation vector stored unencrypted
 * in front so that opening needs just the key.
 */
#include "platform/data/Envelope.h"

#include "platform/data/Base64.h"

#include <algorithm>

namespace platform::envelope {

std::string seal(ByteView plain, std::string_view key, const blowfish::Iv& iv) {
    Bytes bytes = blowfish::encrypt(plain, asBytes(key), iv);
    bytes.insert(bytes.begin(), iv.begin(), iv.end());
    return base64::encode(bytes);
}

std::optional<Bytes> open(std::string_view sealed, std::string_view key) {
    const auto bytes = base64::decode(sealed);
    blowfish::Iv iv{};
    // Anything shorter than a vector stops here, since the copy below reads eight bytes.
    if (!bytes || bytes->size() < iv.size())
        return std::nullopt;
    std::copy_n(bytes->begin(), iv.size(), iv.begin());
    return blowfish::decrypt(ByteView(*bytes).subspan(iv.size()), asBytes(key), iv);
}

} // namespace platform::envelope
