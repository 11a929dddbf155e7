/*
 * Turns sixteen random bytes into UUID text, overwriting the six bits that the format fixes.
 */
#include "platform/data/Uuid.h"

#include "platform/data/Hex.h"

namespace platform {

std::string makeUuid(UuidBytes random) {
    random[6] = (random[6] & 0x0F) | 0x40; // Version 4.
    random[8] = (random[8] & 0x3F) | 0x80; // The RFC 4122 variant.
    std::string text = toHex(random);
    // Ascending offsets in the finished text, so each already counts the dashes before it.
    for (const std::size_t dash : {8u, 13u, 18u, 23u})
        text.insert(dash, 1, '-');
    return text;
}

} // namespace platform
