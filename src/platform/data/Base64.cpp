/*
 * Converts between bytes and Base64 text through nettle's codec, giving each output its largest
 * possible size before the codec writes into it.
 */
#include "platform/data/Base64.h"

#include <nettle/base64.h>

namespace platform::base64 {

std::string encode(ByteView bytes) {
    std::string text(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
    base64_encode_raw(text.data(), bytes.size(), bytes.data());
    return text;
}

std::optional<Bytes> decode(std::string_view text) {
    if (text.size() > MAX_TEXT_BYTES)
        return std::nullopt;
    base64_decode_ctx context;
    base64_decode_init(&context);
    Bytes bytes(BASE64_DECODE_LENGTH(text.size()));
    std::size_t length = bytes.size();
    if (!base64_decode_update(&context, &length, bytes.data(), text.size(), text.data()) ||
        !base64_decode_final(&context))
        return std::nullopt;
    // Padding and white space yield no bytes, so the buffer is cut to the count that the decoder
    // wrote.
    bytes.resize(length);
    return bytes;
}

} // namespace platform::base64
