#include "platform/data/Png.h"

#include "platform/data/DataError.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <memory>

namespace platform::png {
namespace {

constexpr std::size_t MAX_PNG_SIZE = 256 << 20;
/// One bit a pixel, at the best ratio that deflate can reach.
constexpr std::size_t MAX_PIXELS_PER_BYTE = 8 * 1032;

void appendTo(void* bytes, void* data, int size) {
    auto& out = *static_cast<Bytes*>(bytes);
    const auto* first = static_cast<const std::uint8_t*>(data);
    out.insert(out.end(), first, first + size);
}

} // namespace

BitmapSize size(ByteView bytes, std::string_view source) {
    BitmapSize found;
    if (bytes.empty() || bytes.size() > MAX_PNG_SIZE ||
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
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, nullptr,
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
