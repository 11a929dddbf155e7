/*
 * Encrypts and decrypts byte strings with nettle's Blowfish in CBC mode. Both directions expand
 * the key first, which is where an unusable key length throws, and then run over a buffer of whole
 * blocks through the same callback adapter. Encryption pads before it runs, and decryption checks
 * and strips that padding afterwards.
 */
#include "platform/data/Blowfish.h"

#include "platform/data/DataError.h"

#include <nettle/blowfish.h>
#include <nettle/cbc.h>

#include <algorithm>

namespace platform::blowfish {
namespace {

blowfish_ctx scheduleFor(ByteView key) {
    if (key.size() < BLOWFISH_MIN_KEY_SIZE || key.size() > BLOWFISH_MAX_KEY_SIZE)
        throw DataError("must be 8 to 56 bytes long", "cipher key");
    blowfish_ctx context;
    blowfish_set_key(&context, key.size(), key.data());
    return context;
}

/// Adapts one direction of the cipher to the untyped callback that the CBC functions take.
template <auto CRYPT>
void cryptBlocks(const void* context, std::size_t length, std::uint8_t* to, const std::uint8_t* from) {
    CRYPT(static_cast<const blowfish_ctx*>(context), length, to, from);
}

} // namespace

Bytes encrypt(ByteView plain, ByteView key, Iv iv) {
    const blowfish_ctx context = scheduleFor(key);
    // From 1 to 8, never 0: 13 bytes gain three bytes of value 3, and 16 gain a whole block of 8s,
    // so the last byte always tells how much to strip.
    const std::size_t padding = BLOCK_BYTES - plain.size() % BLOCK_BYTES;
    Bytes bytes(plain.size() + padding, static_cast<std::uint8_t>(padding));
    std::copy(plain.begin(), plain.end(), bytes.begin());
    cbc_encrypt(&context, cryptBlocks<blowfish_encrypt>, BLOCK_BYTES, iv.data(), bytes.size(), bytes.data(),
                bytes.data());
    return bytes;
}

std::optional<Bytes> decrypt(ByteView cipher, ByteView key, Iv iv) {
    const blowfish_ctx context = scheduleFor(key);
    if (cipher.empty() || cipher.size() % BLOCK_BYTES != 0)
        return std::nullopt;
    Bytes bytes(cipher.size());
    cbc_decrypt(&context, cryptBlocks<blowfish_decrypt>, BLOCK_BYTES, iv.data(), bytes.size(), bytes.data(),
                cipher.data());

    const std::uint8_t padding = bytes.back();
    // The range test comes first because it keeps `bytes.end() - padding` inside the buffer, which
    // holds at least one block.
    if (padding == 0 || padding > BLOCK_BYTES ||
        std::count(bytes.end() - padding, bytes.end(), padding) != padding)
        return std::nullopt;
    bytes.resize(bytes.size() - padding);
    return bytes;
}

} // namespace platform::blowfish
