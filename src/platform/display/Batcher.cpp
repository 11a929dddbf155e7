/*
 * Turns a display tree into quads of four vertices and sends them to the renderer in batches.
 * render sets the renderer and the trail, then walks the tree: addObject combines an object's
 * state with that of its ancestors and calls its render, which comes back through addObject,
 * addImage or addSolid. Quads gather in one buffer until the texture, blending or clip changes or
 * the tree ends. Adding therefore works only while render runs.
 */
#include "platform/display/Batcher.h"

#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"

namespace platform {

namespace {

constexpr std::size_t CORNERS = 4;
constexpr std::size_t USUAL_QUADS = 4096;
/// How far ahead drawing asks for memory, and how much of each object: what drawing reads of the largest
/// kinds lies within their first six lines.
constexpr std::size_t VISITS_AHEAD = 4;
constexpr std::size_t LINES_ASKED = 6;

// Top left, top right, bottom left, bottom right. Positions and texture coordinates are paired by
// index, so both must keep this order.
Batcher::Corners cornersOf(const Rect& rect) {
    return {
        {{rect.x, rect.y}, {rect.right(), rect.y}, {rect.x, rect.bottom()}, {rect.right(), rect.bottom()}}};
}

} // namespace

Batcher::Trail::Trail() : objects(VISITS_AHEAD) {}

Batcher::Batcher() : vertices_(USUAL_QUADS * CORNERS) {}

/// Inlined into its two callers, since it runs for every quad.
[[gnu::always_inline]] inline Vertex* Batcher::addQuad(const DrawState& state, const Rect& area,
                                                       GpuTexture* texture, Color color) {
    // Without blending, alpha would have no effect, so a translucent quad is blended normally.
    const BlendMode blend =
        state.blend == BlendMode::NONE && state.alpha < 1 ? BlendMode::NORMAL : state.blend;
    // Compares the rectangles rather than the pointers, so two containers with equal clips can
    // share a batch.
    const bool sameClip = state.clip ? batch_.clip == *state.clip : !batch_.clip;
    if (texture != batch_.texture || blend != batch_.blend || !sameClip) {
        // Has to come before batch_ changes, since the waiting quads are drawn with the old one.
        flush();
        // The clip is copied because the state's pointer leads to a local of Container::render,
        // which may be gone when the batch is drawn.
        batch_ = {texture, blend, state.clip ? std::optional(*state.clip) : std::nullopt};
    }
    // The size starts at 16384 and doubles, and used_ grows by four, so the two meet exactly and a
    // whole quad always fits. Growing moves the vertices, so a quad's pointer holds only until the
    // next addQuad.
    if (used_ == vertices_.size()) {
        vertices_.resize(2 * used_);
    }

    // NOLINTNEXTLINE(bugprone-incorrect-roundings): alpha is not negative, and this runs for every quad.
    const auto alpha = static_cast<std::uint8_t>(state.alpha * 255 + 0.5);
    Rgba tint{static_cast<std::uint8_t>(color >> 16), static_cast<std::uint8_t>(color >> 8),
              static_cast<std::uint8_t>(color), alpha};
    if (state.desaturated) {
        tint.red = tint.green = tint.blue = luma(tint.red, tint.green, tint.blue);
    }
    Vertex* quad = &vertices_[used_];
    used_ += CORNERS;
    const Corners corners = cornersOf(area);
    for (std::size_t i = 0; i < CORNERS; ++i) {
        const Point point = state.transform.apply(corners[i]);
        quad[i] = {static_cast<float>(point.x), static_cast<float>(point.y), tint};
    }
    return quad;
}

void Batcher::render(DisplayObject& root, Renderer& renderer) {
    renderer_ = &renderer;
    used_ = 0;
    trail_ = &trailOf(root);
    trail_->objects.restart();
    addObject(root, {});
    flush();
}

Batcher::Trail& Batcher::trailOf(const DisplayObject& root) {
    for (Trail& trail : trails_) {
        if (trail.root == &root) {
            return trail;
        }
    }
    // An unknown root takes over the two slots in turn: after roots A and B, a root C replaces A.
    // The order recorded for the old root is of no use to it and is forgotten.
    Trail& trail = trails_[nextTrail_];
    nextTrail_ = (nextTrail_ + 1) % trails_.size();
    trail.root = &root;
    trail.objects.forget();
    return trail;
}

void Batcher::addObject(DisplayObject& object, const DrawState& outer) {
    // Comes before the test for visibility, so hidden objects count as visits too.
    trail_->objects.visit(&object, LINES_ASKED);
    if (!object.visible() || object.alpha() == 0 || object.scaleX() == 0 || object.scaleY() == 0) {
        return;
    }
    // The object's own transform applies first, then the outer one. Alphas multiply, so 0.5 inside
    // 0.5 draws at 0.25. A child cannot undo the greys of an ancestor.
    object.render(*this, {outer.transform * object.transform(), outer.alpha * object.alpha(),
                          object.blendMode() == BlendMode::INHERIT ? outer.blend : object.blendMode(),
                          outer.desaturated || object.desaturated(), outer.clip});
}

void Batcher::addImage(const DrawState& state, const Rect& area, const Texture& texture, Color tint,
                       const Rect& source) {
    addImage(state, area, texture, tint, cornersOf(source));
}

void Batcher::addImage(const DrawState& state, const Rect& area, const Texture& texture, Color tint,
                       const Corners& source) {
    if (texture && !area.empty()) {
        addImage(state, area, texture, tint, onSheet(texture, source));
    }
}

Batcher::SheetCorners Batcher::onSheet(const Texture& texture, const Corners& source) {
    const Rect& uv = texture.uv();
    SheetCorners corners{};
    // With uv.x 0.25 and uv.width 0.5, a share of 0.5 lands at 0.25 + 0.5 * 0.5 = 0.5 on the
    // sheet.
    for (std::size_t i = 0; i < CORNERS; ++i) {
        // Back ends refuse coordinates beyond the sheet, even by a rounding error.
        corners[i] = {static_cast<float>(std::clamp(uv.x + source[i].x * uv.width, 0.0, 1.0)),
                      static_cast<float>(std::clamp(uv.y + source[i].y * uv.height, 0.0, 1.0))};
    }
    return corners;
}

void Batcher::addImage(const DrawState& state, const Rect& area, const Texture& texture, Color tint,
                       const SheetCorners& corners) {
    // Tested here as well, since Image calls this overload directly with corners it has kept.
    if (!texture || area.empty()) {
        return;
    }
    Vertex* quad = addQuad(state, area, texture.sheet()->gpuTexture(state.desaturated), tint);
    for (std::size_t i = 0; i < CORNERS; ++i) {
        quad[i].u = corners[i][0];
        quad[i].v = corners[i][1];
    }
}

void Batcher::addSolid(const DrawState& state, const Rect& area, Color color) {
    if (!area.empty()) {
        // The null texture also parts solid quads from textured ones, as it differs from any
        // sheet's in the batch test.
        addQuad(state, area, nullptr, color);
    }
}

void Batcher::flush() {
    // With nothing waiting no draw call is made, so the first change of batch in a frame costs
    // none.
    if (used_ > 0) {
        renderer_->draw(batch_, {vertices_.data(), used_});
        used_ = 0;
    }
}

} // namespace platform
