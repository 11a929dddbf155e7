/*
 * Draws sprites with their names onto pages and encodes these as PNG files. paginate assigns
 * positions in rows, drawPage paints one page without touching shared state, and makeContactSheets
 * numbers the results. Pages only point at the sprites, which must outlive them.
 */
#include "pack/graphics/ContactSheet.h"

#include "pack/graphics/Canvas.h"
#include "pack/support/Parallel.h"
#include "platform/data/Format.h"
#include "platform/data/Png.h"

namespace tools::pack {
namespace {

constexpr int PAGE_SIDE = 1800;
constexpr int GAP = 8;
constexpr int LABEL_HEIGHT = 14;
constexpr int LABEL_SIZE = 11;
constexpr int LABEL_LETTER_WIDTH = 6;
constexpr double PAGE_GREY = 0.25;
constexpr double BOUNDS_GREY = 0.45;

struct Placement {
    const Sprite* sprite;
    int x;
    int y;
};

struct Page {
    std::vector<Placement> placements;
    int height = 0;
};

/// Fills rows, tallest sprites first.
std::vector<Page> paginate(const std::vector<Sprite>& sprites) {
    // The key is the room a row needs, with label and gap. Sprites of equal height keep their
    // given order.
    std::multimap<int, const Sprite*, std::greater<>> byHeight;
    for (const Sprite& sprite : sprites)
        byHeight.emplace(sprite.bitmap.height + LABEL_HEIGHT + GAP, &sprite);

    std::vector<Page> pages;
    // Starting at the right edge makes the first sprite open a row, and with it the first page.
    int x = PAGE_SIDE;
    int y = 0;
    for (const auto& [height, sprite] : byHeight) {
        // The label's width is estimated: a name of 20 bytes takes 120 pixels, even under a
        // narrower sprite.
        const int width =
            std::max(sprite->bitmap.width, static_cast<int>(sprite->name.size()) * LABEL_LETTER_WIDTH);
        // As heights only fall, the sprite that opens a row is its tallest, and its height holds
        // for the rest.
        if (x + width > PAGE_SIDE) {
            // With rows of 900, the first ends at 8 + 900 = 908 and the second would reach 1808,
            // so it opens a new page. A sprite taller than a page also gets a new one, which grows
            // to hold it.
            if (pages.empty() || pages.back().height + height > PAGE_SIDE)
                pages.push_back({{}, GAP});
            x = GAP;
            y = pages.back().height;
            pages.back().height += height;
        }
        pages.back().placements.push_back({sprite, x, y});
        x += width + GAP;
    }
    return pages;
}

void setGrey(cairo_t* context, double grey) {
    cairo_set_source_rgb(context, grey, grey, grey);
}

Bytes drawPage(const Page& page) {
    const Canvas canvas(PAGE_SIDE, page.height);
    cairo_t* context = canvas.context();
    setGrey(context, PAGE_GREY);
    cairo_paint(context);
    cairo_select_font_face(context, "Open Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(context, LABEL_SIZE);
    for (const auto& [sprite, x, y] : page.placements) {
        setGrey(context, BOUNDS_GREY);
        cairo_rectangle(context, x, y, sprite->bitmap.width, sprite->bitmap.height);
        // Keeps the rectangle as the current path, so that the later cairo_fill paints the image
        // into the same bounds.
        cairo_fill_preserve(context);
        const Canvas image(sprite->bitmap);
        // The context holds its own reference to the surface, so `image` may go at the end of this
        // round.
        cairo_set_source_surface(context, image.surface(), x, y);
        cairo_fill(context);
        setGrey(context, 1);
        // Text is placed by its baseline, 11 pixels below the sprite; the other 3 of LABEL_HEIGHT
        // are for descenders.
        cairo_move_to(context, x, y + sprite->bitmap.height + LABEL_SIZE);
        cairo_show_text(context, sprite->name.c_str());
    }
    return platform::png::encode(canvas.toBitmap());
}

} // namespace

Files makeContactSheets(std::string_view name, const std::vector<Sprite>& sprites) {
    Files files;
    // The size is read before the page is added, so numbering starts at 1.
    for (Bytes& png : parallelMap(paginate(sprites), drawPage))
        files.emplace(platform::format("%s-%s.png", name, files.size() + 1), std::move(png));
    return files;
}

} // namespace tools::pack
