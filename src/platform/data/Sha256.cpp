/*
 * Hashes the whole input in one go and writes the digest as hexadecimal; an empty view skips the
 * update and gives the digest of no bytes.
 */
#include "platform/data/Sha256.h"

#include "platform/data/Hex.h"

#include <nettle/sha2.h>

#include <array>

namespace platform {

std::string sha256Hex(ByteView bytes) {
    sha256_ctx context;
    sha256_init(&context);
    if (!bytes.empty())
        sha256_update(&context, bytes.size(), bytes.data());
    std::array<std::uint8_t, SHA256_DIGEST_SIZE> digest{};
    sha256_digest(&context, digest.size(), digest.data());
    return toHex(digest);
}

} // namespace platform
