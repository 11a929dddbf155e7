#pragma once

#include <cstdint>

/// What the AMF3 reader and writer agree on.
namespace platform::amf3 {

enum class Marker : std::uint8_t {
    UNDEFINED = 0,
    NULL_VALUE = 1,
    FALSE_VALUE = 2,
    TRUE_VALUE = 3,
    INTEGER = 4,
    DOUBLE = 5,
    STRING = 6,
    ARRAY = 9,
    OBJECT = 10,
};

/// Integers and headers are 29 bits wide.
inline constexpr std::int32_t U29_RANGE = 1 << 29;

/// Low bits of a header. Without `INLINE_VALUE` the rest of it is the index of an earlier value.
inline constexpr std::uint32_t INLINE_VALUE = 1;
inline constexpr std::uint32_t INLINE_TRAITS = 2;
inline constexpr std::uint32_t EXTERNAL_TRAITS = 4;
inline constexpr std::uint32_t DYNAMIC_TRAITS = 8;

inline constexpr int MAX_DEPTH = 64;

} // namespace platform::amf3
