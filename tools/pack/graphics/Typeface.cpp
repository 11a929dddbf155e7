/*
 * Turns characters of a font file into outlined bitmaps and spacing numbers. The constructor opens
 * the face and fixes its size, which every later call relies on. Rendering loads a glyph into the
 * face's one slot, measures its outline, replays it as a cairo path and paints it on a canvas.
 * FreeType errors go through one check that throws with the file's name. Since that slot is
 * shared, one object must not be used by two threads at once, even though its methods are const.
 */
#include "pack/graphics/Typeface.h"

#include "pack/graphics/Canvas.h"
#include "platform/data/DataError.h"
#include "platform/data/Format.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <cmath>

namespace tools::pack {
namespace {

/// FreeType counts in 64ths of a pixel, and unrounded advances in 65536ths.
constexpr double UNITS_PER_PIXEL = 64;
constexpr double FINE_UNITS_PER_PIXEL = 65536;
constexpr double INK[] = {0x1c / 255.0, 0x10 / 255.0, 0x20 / 255.0};

FT_Library startFreeType() {
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    return library;
}

double pixels(FT_Pos units) {
    return static_cast<double>(units) / UNITS_PER_PIXEL;
}

// FreeType's y axis points up and cairo's down, hence the minus. FreeType leaves contours
// implicitly closed, so each move first closes the one before; ahead of the first contour that
// does nothing.
int moveTo(const FT_Vector* to, void* context) {
    cairo_close_path(static_cast<cairo_t*>(context));
    cairo_move_to(static_cast<cairo_t*>(context), pixels(to->x), -pixels(to->y));
    return 0;
}

int lineTo(const FT_Vector* to, void* context) {
    cairo_line_to(static_cast<cairo_t*>(context), pixels(to->x), -pixels(to->y));
    return 0;
}

int cubicTo(const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* context) {
    cairo_curve_to(static_cast<cairo_t*>(context), pixels(first->x), -pixels(first->y), pixels(second->x),
                   -pixels(second->y), pixels(to->x), -pixels(to->y));
    return 0;
}

/// A quadratic curve is the cubic one whose handles lie two thirds of the way to its control point.
int conicTo(const FT_Vector* control, const FT_Vector* to, void* context) {
    double x = 0;
    double y = 0;
    // FreeType does not pass the curve's start, so it is read back from cairo and returned to
    // 64ths with y pointing up. With x at 0, control at 96 and end at 192, the handles lie at 64
    // and 128.
    cairo_get_current_point(static_cast<cairo_t*>(context), &x, &y);
    const auto handle = [&](FT_Vector end) {
        return FT_Vector{(end.x + 2 * control->x) / 3, (end.y + 2 * control->y) / 3};
    };
    const FT_Vector first = handle({std::lround(x * UNITS_PER_PIXEL), std::lround(-y * UNITS_PER_PIXEL)});
    const FT_Vector second = handle(*to);
    return cubicTo(&first, &second, to, context);
}

void drawOutlined(FT_Outline& shape, double outlinePixels, cairo_t* context) {
    constexpr FT_Outline_Funcs TRACER{moveTo, lineTo, conicTo, cubicTo, 0, 0};
    FT_Outline_Decompose(&shape, &TRACER, context);
    // No further move follows the last contour, so it is closed here.
    cairo_close_path(context);
    cairo_set_source_rgb(context, INK[0], INK[1], INK[2]);
    // A stroke straddles its path, so only half of the doubled width lies outside the shape. The
    // white fill then covers the inner half, which is why it comes second and the path is
    // preserved.
    cairo_set_line_width(context, 2 * outlinePixels);
    cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(context);
    cairo_set_source_rgb(context, 1, 1, 1);
    cairo_fill(context);
}

} // namespace

Typeface::Typeface(const Path& file, double emPixels)
    : fileName_(file.string()), library_(startFreeType(), FT_Done_FreeType) {
    check(FT_New_Face(library_.get(), file.c_str(), 0, &face_));
    // A width of 0 follows the height, and resolutions of 0 mean that no conversion from points
    // takes place. An em of 32 pixels is requested as 2048.
    FT_Size_RequestRec size{FT_SIZE_REQUEST_TYPE_NOMINAL, 0, std::lround(emPixels * UNITS_PER_PIXEL), 0, 0};
    check(FT_Request_Size(face_, &size));
}

Glyph Typeface::render(char32_t character, double outlinePixels) const {
    const FT_UInt index = FT_Get_Char_Index(face_, character);
    if (index == 0)
        throw platform::DataError(platform::format("has no character %s", character), fileName_);
    check(FT_Load_Glyph(face_, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP));

    Glyph glyph;
    glyph.advance = static_cast<double>(face_->glyph->linearHoriAdvance) / FINE_UNITS_PER_PIXEL;
    FT_Outline& shape = face_->glyph->outline;
    // A space has no points: its advance counts, and its bitmap stays empty.
    if (shape.n_points == 0)
        return glyph;

    FT_BBox box;
    // This box encloses the curves' control points too, so it may be larger than the shape but not
    // smaller.
    FT_Outline_Get_CBox(&shape, &box);
    // One clear pixel all round lets the edge fade out when the text is scaled.
    const auto reach = [&](FT_Pos units) {
        return static_cast<int>(std::ceil(pixels(units) + outlinePixels)) + 1;
    };
    // With xMin at 1 pixel and an outline of 2, the ink starts at -1 and left becomes -2. With
    // xMax at 8 the right edge is 11, so the canvas is 13 wide.
    glyph.left = -reach(-box.xMin);
    glyph.top = -reach(box.yMax);
    const Canvas canvas(reach(box.xMax) - glyph.left, reach(-box.yMin) - glyph.top);
    // Moves the pen's origin to where it belongs inside the canvas, whose own corner is at 0, 0.
    cairo_translate(canvas.context(), -glyph.left, -glyph.top);
    drawOutlined(shape, outlinePixels, canvas.context());
    glyph.bitmap = canvas.toBitmap();
    return glyph;
}

double Typeface::kerning(char32_t first, char32_t second) const {
    FT_Vector shift{};
    check(FT_Get_Kerning(face_, FT_Get_Char_Index(face_, first), FT_Get_Char_Index(face_, second),
                         FT_KERNING_UNFITTED, &shift));
    return pixels(shift.x);
}

void Typeface::check(int error) const {
    if (error)
        throw platform::DataError(platform::format("cannot be used as a font (FreeType error %s)", error),
                                  fileName_);
}

} // namespace tools::pack
