#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform::utf8 {

inline constexpr char32_t REPLACEMENT = 0xFFFD;

/// Decodes the character at `position`, which must lie inside `text`, and steps past it.
/// A malformed sequence gives `REPLACEMENT` and a step of one byte.
char32_t next(std::string_view text, std::size_t& position);

std::u32string decode(std::string_view text);
bool isValid(std::string_view text);

} // namespace platform::utf8
