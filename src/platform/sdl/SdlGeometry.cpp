/*
 * Translates blend modes and rectangles into SDL's types and builds the index list that cuts quads
 * into triangles.
 */
#include "platform/sdl/SdlGeometry.h"

#include "platform/core/Numbers.h"

#include <array>

namespace platform {
namespace {

constexpr std::size_t QUAD_VERTICES = 4;
constexpr std::array<int, 6> QUAD_INDICES{0, 1, 2, 1, 3, 2};

} // namespace

SDL_BlendMode toSdl(BlendMode mode) {
    switch (mode) {
    case BlendMode::ADD: return SDL_BLENDMODE_ADD;
    case BlendMode::NONE: return SDL_BLENDMODE_NONE;
    default: return SDL_BLENDMODE_BLEND;
    }
}

SDL_Rect toPixels(const Rect& rect, Point scale) {
    const int left = toInt(std::round(rect.x * scale.x));
    const int top = toInt(std::round(rect.y * scale.y));
    // The size is the distance between rounded edges: from 10.4 to 20.6 at scale 1 gives 10 and
    // 21, so 11 wide.
    return {left, top, toInt(std::round(rect.right() * scale.x) - left),
            toInt(std::round(rect.bottom() * scale.y) - top)};
}

int growQuadIndices(std::vector<int>& indices, std::size_t vertexCount) {
    const std::size_t indexCount = vertexCount / QUAD_VERTICES * QUAD_INDICES.size();
    while (indices.size() < indexCount) {
        // With 6 indices present the next quad starts at vertex 4 and adds 4, 5, 6, 5, 7, 6. The
        // list never shrinks, so the returned count can be less than its size.
        const auto firstVertex = static_cast<int>(indices.size() / QUAD_INDICES.size() * QUAD_VERTICES);
        for (const int corner : QUAD_INDICES) {
            indices.push_back(firstVertex + corner);
        }
    }
    return static_cast<int>(indexCount);
}

} // namespace platform
