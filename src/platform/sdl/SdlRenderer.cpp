#include "platform/sdl/SdlRenderer.h"

#include "platform/core/Numbers.h"
#include "platform/data/Bitmap.h"

#include <array>

namespace platform {
namespace {

constexpr std::size_t QUAD_VERTICES = 4;
constexpr std::array<int, 6> QUAD_INDICES{0, 1, 2, 1, 3, 2};
/// More than the busiest frame has in one batch.
constexpr std::size_t EXPECTED_QUADS = 4096;

static_assert(sizeof(Rgba) == sizeof(SDL_Color), "vertices go to SDL as they are");

SDL_BlendMode toSdl(BlendMode mode) {
    switch (mode) {
    case BlendMode::ADD: return SDL_BLENDMODE_ADD;
    case BlendMode::NONE: return SDL_BLENDMODE_NONE;
    default: return SDL_BLENDMODE_BLEND;
    }
}

/// Rounds the edges, not the size, so that rectangles that meet on the stage meet on screen.
SDL_Rect toPixels(const Rect& rect, Point scale = {1, 1}) {
    const int left = toInt(std::round(rect.x * scale.x));
    const int top = toInt(std::round(rect.y * scale.y));
    return {left, top, toInt(std::round(rect.right() * scale.x) - left),
            toInt(std::round(rect.bottom() * scale.y) - top)};
}

} // namespace

struct SdlRenderer::Upload : GpuTexture {
    PixelSource pixels;
    SdlHandle<SDL_Texture, SDL_DestroyTexture> texture;
    int context = -1;
};

SdlRenderer::SdlRenderer(SDL_Window* window, bool waitForScreen)
    : renderer_(SDL_CreateRenderer(window, -1, waitForScreen ? SDL_RENDERER_PRESENTVSYNC : 0)) {
    if (!renderer_) {
        throw SdlError("Cannot draw into the window");
    }
    indices_.reserve(EXPECTED_QUADS * QUAD_INDICES.size());
}

std::unique_ptr<GpuTexture> SdlRenderer::createTexture(PixelSource pixels) {
    auto upload = std::make_unique<Upload>();
    upload->pixels = std::move(pixels);
    native(upload.get());
    return upload;
}

SDL_Texture* SdlRenderer::native(GpuTexture* texture) {
    if (!texture) {
        return nullptr;
    }
    auto& upload = static_cast<Upload&>(*texture);
    if (upload.context != context_) {
        const Bitmap bitmap = upload.pixels();
        upload.texture.reset(SDL_CreateTexture(native(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                               bitmap.width, bitmap.height));
        if (SDL_UpdateTexture(upload.texture.get(), nullptr, bitmap.rgba.data(),
                              bitmap.width * Bitmap::CHANNELS) != 0) {
            throw SdlError("Cannot make a texture of " + std::to_string(bitmap.width) + " x " +
                           std::to_string(bitmap.height));
        }
        SDL_SetTextureScaleMode(upload.texture.get(), SDL_ScaleModeLinear);
        upload.context = context_;
    }
    return upload.texture.get();
}

void SdlRenderer::beginFrame(Size stage) {
    letterbox_ = Letterbox(stage, pictureSize());
    SDL_SetRenderDrawColor(native(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(native());
    const SDL_Rect viewport = toPixels(letterbox_.area);
    SDL_RenderSetViewport(native(), &viewport);
    useStageUnits(true);
}

void SdlRenderer::draw(const BatchState& state, std::span<const Vertex> vertices) {
    if (vertices.empty()) {
        return;
    }
    setClip(state.clip);
    SDL_Texture* texture = native(state.texture);
    if (texture) {
        SDL_SetTextureBlendMode(texture, toSdl(state.blend));
    } else {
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
    setClip(std::nullopt);
    useStageUnits(false);
    SDL_RenderSetViewport(native(), nullptr);
    SDL_RenderFlush(native());
}

Bitmap SdlRenderer::readPixels() {
    const Size size = pictureSize();
    Bitmap bitmap = Bitmap::transparent(toInt(size.width), toInt(size.height));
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
    useStageUnits(false);
    SDL_RenderSetClipRect(native(), clip ? &pixels : nullptr);
    useStageUnits(true);
}

void SdlRenderer::useStageUnits(bool use) {
    const Point scale = use ? letterbox_.scale : Point{1, 1};
    SDL_RenderSetScale(native(), static_cast<float>(scale.x), static_cast<float>(scale.y));
}

bool SdlRenderer::submit(SDL_Texture* texture, std::span<const Vertex> vertices) {
    const std::size_t indexCount = vertices.size() / QUAD_VERTICES * QUAD_INDICES.size();
    while (indices_.size() < indexCount) {
        const auto firstVertex = static_cast<int>(indices_.size() / QUAD_INDICES.size() * QUAD_VERTICES);
        for (const int corner : QUAD_INDICES) {
            indices_.push_back(firstVertex + corner);
        }
    }
    const Vertex& first = vertices.front();
    return SDL_RenderGeometryRaw(native(), texture, &first.x, sizeof(Vertex),
                                 reinterpret_cast<const SDL_Color*>(&first.color), sizeof(Vertex), &first.u,
                                 sizeof(Vertex), static_cast<int>(vertices.size()), indices_.data(),
                                 static_cast<int>(indexCount), sizeof(int)) == 0;
}

} // namespace platform
