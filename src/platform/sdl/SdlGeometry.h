#pragma once

#include "platform/runtime/Renderer.h"

#include <SDL_blendmode.h>
#include <SDL_rect.h>

#include <vector>

namespace platform {

SDL_BlendMode toSdl(BlendMode mode);

/// Rounds the edges, not the size, so that rectangles that meet on the stage meet on screen.
SDL_Rect toPixels(const Rect& rect, Point scale = {1, 1});

/// Makes `indices` long enough to cut that many vertices of quads into triangles. Returns how many that
/// takes.
int growQuadIndices(std::vector<int>& indices, std::size_t vertexCount);

} // namespace platform
