#include "platform/data/Png.h"

#include "platform/data/DataError.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <memory>
#include <optional>

namespace platform::png {
namespace {

constexpr std::size_t MAX_PNG_SIZE = 256 << 20;
/// One bit a pixel, at the best ratio that deflate can reach.
constexpr std::size_t MAX_PIXELS_PER_BYTE = 8 * 1032;

constexpr std::size_t SIGNATURE_BYTES = 8;
/// A chunk's length and type, before its data.
constexpr std::size_t CHUNK_HEADER_BYTES = 8;
constexpr std::size_t CHECKSUM_BYTES = 4;
/// The signature and the whole header chunk, which comes first: the codec stops reading within it.
constexpr std::size_t HEADER_BYTES = SIGNATURE_BYTES + CHUNK_HEADER_BYTES + 13 + CHECKSUM_BYTES;
constexpr std::string_view IMAGE_DATA = "IDAT";
constexpr std::string_view IMAGE_END = "IEND";

/// The codec grows a buffer for the image data to what each chunk claims before it looks for the bytes, and
/// makes that buffer for the first chunk that holds anything. So a chunk that claims more than the file holds
/// is refused here, before it could have a few bytes allocate gigabytes, and empty ones are left out, which
/// changes no picture, so that none is copied to a buffer not made yet. Gives the file that is left, or
/// nothing when it is the file as it came.
///
/// A length is held against what is left of the file before it is added to anything: where a size is 32
/// bits, a length near 2^32 added to an offset wraps, back to this chunk or an earlier one, or to before the
/// file.
std::optional<Bytes> checkImageData(ByteView bytes, std::string_view source) {
    std::optional<Bytes> kept;
    std::size_t copiedTo = 0;
    for (std::size_t at = std::min(SIGNATURE_BYTES, bytes.size()); bytes.size() - at >= CHUNK_HEADER_BYTES;) {
        std::size_t length = 0;
        for (std::size_t i = 0; i < 4; ++i)
            length = length << 8 | bytes[at + i];
        const std::size_t data = at + CHUNK_HEADER_BYTES;
        const std::size_t left = bytes.size() - data;
        const std::string_view type = asText(bytes.subspan(at + 4, IMAGE_DATA.size()));
        if (type == IMAGE_END)
            break; // The codec reads no further.
        if (type == IMAGE_DATA) {
            if (length > left)
                throw DataError("image data beyond the end of the file", source);
            if (length == 0) {
                if (!kept)
                    kept.emplace();
                kept->insert(kept->end(), bytes.begin() + copiedTo, bytes.begin() + at);
                // Its checksum may be cut short by the end of the file.
                copiedTo = data + std::min(CHECKSUM_BYTES, left);
            }
        } else if (length > left) {
            break; // Nor does it read past a chunk that claims more than there is.
        }
        if (left - length < CHECKSUM_BYTES)
            break;
        at = data + length + CHECKSUM_BYTES;
    }
    if (kept)
        kept->insert(kept->end(), bytes.begin() + copiedTo, bytes.end());
    return kept;
}

void appendTo(void* bytes, void* data, int size) {
    auto& out = *static_cast<Bytes*>(bytes);
    const auto* first = static_cast<const std::uint8_t*>(data);
    out.insert(out.end(), first, first + size);
}

} // namespace

BitmapSize size(ByteView bytes, std::string_view source) {
    BitmapSize found;
    if (bytes.size() < HEADER_BYTES || bytes.size() > MAX_PNG_SIZE ||
        !stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &found.width, &found.height,
                               nullptr))
        throw DataError("not a PNG image", source);
    if (!found.isSane() ||
        static_cast<std::size_t>(found.width * found.height) / MAX_PIXELS_PER_BYTE > bytes.size())
        throw DataError("impossible image size", source);
    return found;
}

Bitmap decode(ByteView bytes, std::string_view source) {
    auto [width, height] = size(bytes, source);
    const std::optional<Bytes> cleaned = checkImageData(bytes, source);
    const ByteView file = cleaned ? ByteView(*cleaned) : bytes;
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(file.data(), static_cast<int>(file.size()), &width, &height, nullptr,
                              Bitmap::CHANNELS),
        stbi_image_free);
    if (!pixels)
        throw DataError("damaged PNG image", source);
    return {width, height, Bytes(pixels.get(), pixels.get() + width * height * Bitmap::CHANNELS)};
}

Bytes encode(const Bitmap& bitmap) {
    Bytes out;
    if (!stbi_write_png_to_func(appendTo, &out, bitmap.width, bitmap.height, Bitmap::CHANNELS,
                                bitmap.rgba.data(), 0))
        throw DataError("cannot encode the image", "PNG output");
    return out;
}

} // namespace platform::png
