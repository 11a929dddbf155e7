#pragma once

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
    /// The order in which a root's objects were visited the last time it was drawn. A display list
    /// changes little from one frame to the next, so while one object is drawn, memory is asked for the
    /// one that came a few visits later last time. The objects lie scattered on the heap, and this way the
    /// waits for them overlap, instead of following one another down the tree. An address may be stale
    /// by then, which is harmless: asking for memory ahead never faults.
    struct Trail {
        /// The first visits of a frame, in lists of a fixed length: a frame's drawing never allocates.
        struct Visits {
            std::vector<const DisplayObject*> objects;
            std::size_t count = 0;
        };
        const DisplayObject* root = nullptr;
        Visits last;
        Visits next;
    };

    Trail& trailOf(const DisplayObject& root);
    void followTrail(const DisplayObject& object);
    Vertex* addQuad(const DrawState& state, const Rect& area, GpuTexture* texture, Color color);
    void flush();

    Renderer* renderer_ = nullptr;
    BatchState batch_;
    std::vector<Vertex> vertices_;
    std::size_t used_ = 0;
    std::array<Trail, 2> trails_; ///< The host draws the stage and then its overlay.
    std::size_t nextTrail_ = 0;
    Trail* trail_ = nullptr;
    std::size_t visits_ = 0;
};

} // namespace platform
