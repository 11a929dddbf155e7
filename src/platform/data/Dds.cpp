/*
 * Decodes BC1 blocks from a DDS container into RGBA pixels, and builds the header for such a file.
 * Decoding goes through `size` first, which proves that all the blocks are present, so the block
 * loop needs no bounds tests of its own. Each 8-byte block holds two end colours, from which a
 * palette of four is derived, and sixteen 2-bit indices into it.
 */
#include "platform/data/Dds.h"

#include "platform/data/DataError.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace platform::dds {
namespace {

constexpr std::size_t HEADER_BYTES = 128;

/// Offsets of the header's 32-bit fields.
enum Field : std::size_t {
    MAGIC = 0,
    HEADER_SIZE = 4,
    FLAGS = 8,
    HEIGHT = 12,
    WIDTH = 16,
    DATA_SIZE = 20,
    FORMAT_SIZE = 76,
    FORMAT_FLAGS = 80,
    FORMAT = 84,
    CAPABILITIES = 108,
};

constexpr std::uint32_t MAGIC_DDS = 0x20534444;   // "DDS "
constexpr std::uint32_t FORMAT_DXT1 = 0x31545844; // "DXT1"

using Colour = std::array<std::uint8_t, Bitmap::CHANNELS>;

std::uint32_t wordAt(const std::uint8_t* bytes) {
    // The top byte is made unsigned first, since a byte of 0x80 or more shifted by 24 would reach
    // the sign bit of an int.
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

std::size_t dataSize(BitmapSize size) {
    const auto blocks = [](int pixels) {
        // Rounds up, since a partly covered block is stored whole: 5 pixels give (5 + 3) / 4 = 2
        // blocks.
        return (static_cast<std::size_t>(pixels) + BLOCK_SIDE - 1) / BLOCK_SIDE;
    };
    return blocks(size.width) * blocks(size.height) * BLOCK_BYTES;
}

Colour fromRgb565(std::uint32_t packed) {
    const auto widen = [](std::uint32_t value, int bits) {
        // Repeats the top bits in the freed low ones so that full intensity stays full: the 5-bit
        // value 31 becomes 248 | 7 = 255.
        return static_cast<std::uint8_t>(value << (8 - bits) | value >> (2 * bits - 8));
    };
    return {widen(packed >> 11, 5), widen(packed >> 5 & 0x3F, 6), widen(packed & 0x1F, 5), 0xFF};
}

// Weighs `firstParts` of the first colour against one part of the second: with 2 parts, 255 and 0
// give 510 / 3 = 170.
Colour mix(const Colour& first, int firstParts, const Colour& second) {
    Colour mixed{};
    for (std::size_t i = 0; i < mixed.size(); ++i)
        mixed[i] = static_cast<std::uint8_t>((first[i] * firstParts + second[i]) / (firstParts + 1));
    return mixed;
}

/// The order of a block's two end colours chooses between four colours and three plus transparency.
std::array<Colour, 4> paletteOf(std::uint32_t ends) {
    const Colour first = fromRgb565(ends & 0xFFFF);
    const Colour second = fromRgb565(ends >> 16);
    if ((ends & 0xFFFF) > ends >> 16)
        return {first, second, mix(first, 2, second), mix(second, 2, first)};
    return {first, second, mix(first, 1, second), Colour{}};
}

void decodeBlock(const std::uint8_t* block, Bitmap& bitmap, int left, int top) {
    const auto palette = paletteOf(wordAt(block));
    // Blocks at the right and bottom edges may reach past the image: at width 6, the block at 4
    // writes 2 columns.
    const int columns = std::min(BLOCK_SIDE, bitmap.width - left);
    const int rows = std::min(BLOCK_SIDE, bitmap.height - top);
    for (int y = 0; y < rows; ++y) {
        // One byte a row, with the leftmost pixel in the lowest two bits: 0xE4 picks entries 0, 1,
        // 2 and 3.
        const unsigned indices = block[4 + y];
        for (int x = 0; x < columns; ++x)
            std::memcpy(bitmap.pixel(left + x, top + y), &palette[indices >> 2 * x & 3], sizeof(Colour));
    }
}

} // namespace

BitmapSize size(ByteView bytes, std::string_view source) {
    if (bytes.size() < HEADER_BYTES || wordAt(&bytes[MAGIC]) != MAGIC_DDS ||
        wordAt(&bytes[FORMAT]) != FORMAT_DXT1)
        throw DataError("not a BC1 image in a DDS container", source);
    const BitmapSize found{static_cast<int>(wordAt(&bytes[WIDTH])), static_cast<int>(wordAt(&bytes[HEIGHT]))};
    // Must come before `dataSize`, which counts on positive sides. A field of 2^31 or more turns
    // negative in the cast and fails here.
    if (!found.isSane())
        throw DataError("impossible image size", source);
    if (bytes.size() - HEADER_BYTES < dataSize(found))
        throw DataError("truncated", source);
    return found;
}

Bitmap decode(ByteView bytes, std::string_view source) {
    const auto [width, height] = size(bytes, source);
    Bitmap bitmap = Bitmap::transparent(width, height);
    const std::uint8_t* block = &bytes[HEADER_BYTES];
    for (int top = 0; top < height; top += BLOCK_SIDE) {
        for (int left = 0; left < width; left += BLOCK_SIDE, block += BLOCK_BYTES)
            decodeBlock(block, bitmap, left, top);
    }
    return bitmap;
}

Bytes header(BitmapSize size) {
    Bytes bytes(HEADER_BYTES);
    const auto put = [&](Field field, auto value) {
        for (std::size_t i = 0; i < 4; ++i)
            bytes[field + i] = static_cast<std::uint8_t>(value >> 8 * i);
    };
    put(MAGIC, MAGIC_DDS);
    // The magic number is not counted, which leaves 124.
    put(HEADER_SIZE, HEADER_BYTES - 4);
    put(FLAGS, 0x81007); // Capabilities, height, width, format and data size are filled in.
    put(HEIGHT, size.height);
    put(WIDTH, size.width);
    put(DATA_SIZE, dataSize(size));
    put(FORMAT_SIZE, 32);
    put(FORMAT_FLAGS, 4); // The format is named by a four-letter code.
    put(FORMAT, FORMAT_DXT1);
    put(CAPABILITIES, 0x1000); // A plain texture.
    return bytes;
}

} // namespace platform::dds
