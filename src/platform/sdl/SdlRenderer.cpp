/*
 * Turns batches of coloured quads into SDL geometry calls. beginFrame clears the output, fits the
 * stage into a letterbox and switches to stage units; each draw sets clip and blend mode before it
 * submits, and endFrame puts clip, scale and viewport back. A texture notes the context number
 * that it was uploaded under, so a lost context only raises a counter and native uploads again on
 * the next use. clip_ mirrors what SDL was last told, so a change of SDL's clip that bypasses
 * setClip would go unnoticed.
 */
#include "platform/sdl/SdlRenderer.h"

#include "platform/core/Numbers.h"
#include "platform/data/Bitmap.h"
#include "platform/sdl/SdlGeometry.h"

namespace platform {
namespace {

/// More than the busiest frame has in one batch.
constexpr std::size_t EXPECTED_VERTICES = 16384;

// This checks the size alone. The order of the channels has to match as well, because submit
// reinterprets the colour field in place.
static_assert(sizeof(Rgba) == sizeof(SDL_Color), "vertices go to SDL as they are");

} // namespace

// Keeps the source of the pixels instead of the pixels, so that they can be produced again after a
// lost context.
struct SdlRenderer::Upload : GpuTexture {
    PixelSource pixels;
    SdlHandle<SDL_Texture, SDL_DestroyTexture> texture;
    // Differs from the renderer's counter, which starts at 0 and counts up, so the first call of
    // native uploads.
    int context = -1;
};

SdlRenderer::SdlRenderer(SDL_Window* window, bool waitForScreen)
    : renderer_(SDL_CreateRenderer(window, -1, waitForScreen ? SDL_RENDERER_PRESENTVSYNC : 0)) {
    if (!renderer_) {
        throw SdlError("Cannot draw into the window");
    }
    growQuadIndices(indices_, EXPECTED_VERTICES);
}

std::unique_ptr<GpuTexture> SdlRenderer::createTexture(PixelSource pixels) {
    auto upload = std::make_unique<Upload>();
    upload->pixels = std::move(pixels);
    // Called for the upload alone. If it throws, the unique_ptr frees the unfinished texture.
    native(upload.get());
    return upload;
}

SDL_Texture* SdlRenderer::native(GpuTexture* texture) {
    if (!texture) {
        return nullptr;
    }
    // The cast is unchecked: the texture must come from createTexture, and from this renderer,
    // since SDL ties textures to one.
    auto& upload = static_cast<Upload&>(*texture);
    if (upload.context != context_) {
        const Bitmap bitmap = upload.pixels();
        upload.texture.reset(SDL_CreateTexture(native(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                               bitmap.width, bitmap.height));
        // Also catches a failed creation, because SDL refuses to update a null texture.
        if (SDL_UpdateTexture(upload.texture.get(), nullptr, bitmap.rgba.data(),
                              bitmap.width * Bitmap::CHANNELS) != 0) {
            throw SdlError("Cannot make a texture of " + std::to_string(bitmap.width) + " x " +
                           std::to_string(bitmap.height));
        }
        SDL_SetTextureScaleMode(upload.texture.get(), SDL_ScaleModeLinear);
        // Set last, so that an upload that threw is tried again on the next use.
        upload.context = context_;
    }
    return upload.texture.get();
}

void SdlRenderer::beginFrame(Size stage) {
    letterbox_ = Letterbox(stage, pictureSize());
    SDL_SetRenderDrawColor(native(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(native());
    // SDL multiplies a viewport by the current scale, so it must be set before stage units are
    // switched on.
    const SDL_Rect viewport = toPixels(letterbox_.area);
    SDL_RenderSetViewport(native(), &viewport);
    useStageUnits(true);
}

void SdlRenderer::draw(const BatchState& state, std::span<const Vertex> vertices) {
    // submit takes the address of the first vertex, so there has to be one.
    if (vertices.empty()) {
        return;
    }
    setClip(state.clip);
    SDL_Texture* texture = native(state.texture);
    if (texture) {
        SDL_SetTextureBlendMode(texture, toSdl(state.blend));
    } else {
        // Without a texture, SDL blends by the renderer's own mode.
        SDL_SetRenderDrawBlendMode(native(), toSdl(state.blend));
    }
    if (submit(texture, vertices)) {
        return;
    }
    // SDL drops a whole batch for one texture coordinate that is a hair outside the image.
    clamped_.assign(vertices.begin(), vertices.end());
    for (Vertex& vertex : clamped_) {
        vertex.u = std::clamp(vertex.u, 0.0F, 1.0F);
        vertex.v = std::clamp(vertex.v, 0.0F, 1.0F);
    }
    submit(texture, clamped_);
}

void SdlRenderer::endFrame() {
    // Comes before the scale is reset, because setClip may switch stage units back on. It also
    // keeps a clip made for this frame's scale out of the next frame.
    setClip(std::nullopt);
    useStageUnits(false);
    SDL_RenderSetViewport(native(), nullptr);
    SDL_RenderFlush(native());
}

Bitmap SdlRenderer::readPixels() {
    const Size size = pictureSize();
    Bitmap bitmap = Bitmap::transparent(toInt(size.width), toInt(size.height));
    // A null rectangle reads the current viewport, so call this after endFrame has widened it to
    // the whole output, and before present.
    if (SDL_RenderReadPixels(native(), nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.rgba.data(),
                             bitmap.width * Bitmap::CHANNELS) != 0) {
        throw SdlError("Cannot read the picture");
    }
    // A window ignores the alpha that drawing leaves behind; an image file would not.
    for (std::size_t alpha = Bitmap::CHANNELS - 1; alpha < bitmap.rgba.size(); alpha += Bitmap::CHANNELS) {
        bitmap.rgba[alpha] = SDL_ALPHA_OPAQUE;
    }
    return bitmap;
}

Size SdlRenderer::pictureSize() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(native(), &width, &height);
    return {static_cast<double>(width), static_cast<double>(height)};
}

void SdlRenderer::setClip(const std::optional<Rect>& clip) {
    if (clip == clip_) {
        return;
    }
    clip_ = clip;
    // SDL takes whole numbers only, so the rectangle is given in pixels.
    const SDL_Rect pixels = toPixels(clip.value_or(Rect{}), letterbox_.scale);
    // SDL would scale the clip as well. At scale 2, a clip 10 units wide is given as 20 pixels;
    // with stage units on it would become 40.
    useStageUnits(false);
    SDL_RenderSetClipRect(native(), clip ? &pixels : nullptr);
    useStageUnits(true);
}

void SdlRenderer::useStageUnits(bool use) {
    const Point scale = use ? letterbox_.scale : Point{1, 1};
    SDL_RenderSetScale(native(), static_cast<float>(scale.x), static_cast<float>(scale.y));
}

bool SdlRenderer::submit(SDL_Texture* texture, std::span<const Vertex> vertices) {
    const int indexCount = growQuadIndices(indices_, vertices.size());
    // SDL steps through the one vertex array by stride and reads pairs of floats, so y must
    // directly follow x, and v must follow u.
    const Vertex& first = vertices.front();
    return SDL_RenderGeometryRaw(native(), texture, &first.x, sizeof(Vertex),
                                 reinterpret_cast<const SDL_Color*>(&first.color), sizeof(Vertex), &first.u,
                                 sizeof(Vertex), static_cast<int>(vertices.size()), indices_.data(),
                                 indexCount, sizeof(int)) == 0;
}

} // namespace platform
