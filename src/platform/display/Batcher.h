#pragma once

#include "platform/core/MemoryTrail.h"
#include "platform/display/Color.h"
#include "platform/runtime/Renderer.h"

#include <array>
#include <vector>

namespace platform {

class DisplayObject;
class Texture;

/// What an object inherits from its ancestors when it is drawn.
struct DrawState {
    Matrix transform;
    double alpha = 1;
    BlendMode blend = BlendMode::NORMAL;
    bool desaturated = false;
    const Rect* clip = nullptr; ///< In stage units.
};

/// Gathers quads and hands the renderer one draw call for each run of equal texture, blending and clip.
class Batcher {
public:
    using Corners = std::array<Point, 4>;
    /// Texture coordinates as renderers take them: on the sheet, within it.
    using SheetCorners = std::array<std::array<float, 2>, 4>;

    /// Where `source`, in shares of `texture`, lies on its sheet.
    static SheetCorners onSheet(const Texture& texture, const Corners& source);

    Batcher();

    /// Draws a whole display list.
    void render(DisplayObject& root, Renderer& renderer);

    /// Draws `object` as a part of something whose state is `outer`.
    void addObject(DisplayObject& object, const DrawState& outer);
    /// Shows the part of `texture` that `source` names, from 0 to 1, on `area`.
    void addImage(const DrawState& state, const Rect& area, const Texture& texture, Color tint,
                  const Rect& source = {0, 0, 1, 1});
    void addImage(const DrawState& state, const Rect& area, const Texture& texture, Color tint,
                  const Corners& source);
    void addImage(const DrawState& state, const Rect& area, const Texture& texture, Color tint,
                  const SheetCorners& corners);
    void addSolid(const DrawState& state, const Rect& area, Color color);

private:
    /// The objects of a root, in the order in which they were drawn the last time. A display list changes
    /// little from one frame to the next, and drawing visits objects that lie scattered on the heap: while
    /// one is drawn, memory is asked for one that comes a few visits later.
    struct Trail {
        Trail();
        const DisplayObject* root = nullptr;
        MemoryTrail objects;
    };

    Trail& trailOf(const DisplayObject& root);
    Vertex* addQuad(const DrawState& state, const Rect& area, GpuTexture* texture, Color color);
    void flush();

    Renderer* renderer_ = nullptr;
    BatchState batch_;
    std::vector<Vertex> vertices_;
    std::size_t used_ = 0;
    std::array<Trail, 2> trails_; ///< The host draws the stage and then its overlay.
    std::size_t nextTrail_ = 0;
    Trail* trail_ = nullptr;
};

} // namespace platform
