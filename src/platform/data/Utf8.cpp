/*
 * Decodes UTF-8 one character at a time. The conversion of a whole text and the validity check
 * both loop over the same step function, so they agree on what is malformed. Each step moves at
 * least one byte forward, which ends those loops on broken input too.
 */
#include "platform/data/Utf8.h"

#include <array>
#include <bit>

namespace platform::utf8 {
namespace {

/// By sequence length: a smaller code point has a shorter form, and the longer one is illegal.
constexpr std::array<char32_t, 5> SMALLEST = {0, 0, 0x80, 0x800, 0x10000};

bool isScalar(char32_t code) {
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

} // namespace

char32_t next(std::string_view text, std::size_t& position) {
    const std::size_t start = position++;
    const auto lead = static_cast<unsigned char>(text[start]);
    // The leading one bits give the sequence length: 0xE2 is 1110 0010, so three bytes. None means
    // ASCII; exactly one marks a continuation byte, which cannot start a character.
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0)
        return lead;
    if (length == 1 || length >= SMALLEST.size() || length > text.size() - start)
        return REPLACEMENT;

    char32_t code = lead & (0x7Fu >> length);
    for (const char byte : text.substr(start + 1, length - 1)) {
        if ((byte & 0xC0) != 0x80)
            return REPLACEMENT;
        code = code << 6 | static_cast<char32_t>(byte & 0x3F);
    }
    if (code < SMALLEST[length] || !isScalar(code))
        return REPLACEMENT;
    position = start + length;
    return code;
}

std::u32string decode(std::string_view text) {
    std::u32string codes;
    for (std::size_t position = 0; position < text.size();)
        codes.push_back(next(text, position));
    return codes;
}

bool isValid(std::string_view text) {
    for (std::size_t position = 0; position < text.size();) {
        const std::size_t start = position;
        // A well-formed U+FFFD also decodes to REPLACEMENT but steps three bytes, so the one-byte
        // step is what tells an error.
        if (next(text, position) == REPLACEMENT && position == start + 1)
            return false;
    }
    return true;
}

} // namespace platform::utf8
