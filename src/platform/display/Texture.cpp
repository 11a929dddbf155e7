/*
 * Puts whole images into the renderer and describes textures as regions of them. Each factory
 * keeps its file or bitmap inside a pixel source, from which a sheet creates its coloured picture
 * at once and its grey one on demand. Regions share the sheet and differ only in size and
 * position.
 */
#include "platform/display/Texture.h"

#include "platform/data/Dds.h"
#include "platform/data/Png.h"
#include "platform/display/Color.h"

namespace platform {

namespace {

Bitmap toGrey(Bitmap bitmap) {
    // The fourth channel, alpha, stays as it is.
    for (std::size_t i = 0; i < bitmap.rgba.size(); i += Bitmap::CHANNELS) {
        std::uint8_t* pixel = &bitmap.rgba[i];
        pixel[0] = pixel[1] = pixel[2] = luma(pixel[0], pixel[1], pixel[2]);
    }
    return bitmap;
}

Texture wholeSheet(Renderer& renderer, BitmapSize size, PixelSource source, double scale) {
    const Size pixels{static_cast<double>(size.width), static_cast<double>(size.height)};
    return {std::make_shared<TextureSheet>(renderer, pixels, std::move(source)),
            {0, 0, pixels.width, pixels.height},
            scale};
}

} // namespace

TextureSheet::TextureSheet(Renderer& renderer, Size pixels, PixelSource source)
    : renderer_(renderer), pixels_(pixels), source_(std::move(source)),
      colored_(renderer.createTexture(source_)) {}

void TextureSheet::makeGrey() {
    // The lambda holds its own copy of the source, so it does not depend on the sheet.
    grey_ = renderer_.createTexture([source = source_] { return toGrey(source()); });
}

Texture::Texture(std::shared_ptr<TextureSheet> sheet, const Rect& pixels, double scale)
    : sheet_(std::move(sheet)), size_{pixels.width / scale, pixels.height / scale}, scale_(scale) {
    const Size whole = sheet_->pixels();
    // A region starting at pixel 64 of a sheet 256 wide gets 0.25 as its x.
    uv_ = {pixels.x / whole.width, pixels.y / whole.height, pixels.width / whole.width,
           pixels.height / whole.height};
}

Texture Texture::fromPng(Renderer& renderer, Bytes file, double scale) {
    // Copies of the pixel source share this one buffer instead of each copying the file.
    const auto kept = std::make_shared<const Bytes>(std::move(file));
    return wholeSheet(
        renderer, png::size(*kept), [kept] { return png::decode(*kept); }, scale);
}

Texture Texture::fromDds(Renderer& renderer, Bytes file, double scale) {
    const auto kept = std::make_shared<const Bytes>(std::move(file));
    return wholeSheet(
        renderer, dds::size(*kept), [kept] { return dds::decode(*kept); }, scale);
}

Texture Texture::fromBitmap(Renderer& renderer, Bitmap bitmap, double scale) {
    const auto kept = std::make_shared<const Bitmap>(std::move(bitmap));
    return wholeSheet(
        renderer, {kept->width, kept->height}, [kept] { return *kept; }, scale);
}

Texture Texture::region(const Rect& area) const {
    if (!sheet_) {
        return {};
    }
    const Size whole = sheet_->pixels();
    return {sheet_,
            {uv_.x * whole.width + area.x * scale_, uv_.y * whole.height + area.y * scale_,
             area.width * scale_, area.height * scale_},
            scale_};
}

} // namespace platform
