/*
 * Builds the graphics library of each resolution from the art folders and font files. packGraphics
 * runs one AtlasPacker for each atlas, which goes through the resolutions and takes the files from
 * the cache or builds them: render, add fonts, check opacity, pack, encode. The results are then
 * merged by library name, so that one library collects the files of several atlases.
 */
#include "pack/graphics/GraphicsLibraries.h"

#include "pack/graphics/ArtFolder.h"
#include "pack/graphics/Atlas.h"
#include "pack/graphics/BitmapFont.h"
#include "pack/support/Parallel.h"
#include "pack/support/XmlText.h"
#include "platform/data/DataError.h"
#include "platform/data/Dds.h"
#include "platform/data/Format.h"
#include "platform/data/Png.h"

namespace tools::pack {
namespace {

using platform::format;

// The scale multiplies design sizes. Compression also needs an opaque atlas, so allowing it here
// is not enough by itself.
struct Resolution {
    const char* suffix;
    double scale;
    bool allowsCompression;
    bool isBrowser;
};

// The order matters to AtlasPacker::pack, which pairs results with these entries by index.
constexpr Resolution RESOLUTIONS[] = {
    {"_high", 2, false, false},
    {"_med", 1, true, false},
    {"_low", 0.5, true, false},
    {"_browser", 1, true, true},
};

struct AtlasKind {
    const char* name;
    bool holdsFonts = false;
    bool isOpaque = false; ///< And so fit for compression.
    bool isBrowserOnly = false;
};

constexpr AtlasKind ATLASES[] = {
    {.name = "atlas1", .holdsFonts = true},
    {.name = "atlas2", .isOpaque = true},
    {.name = "atlas3"},
    {.name = "atlas4", .isBrowserOnly = true},
};

// The file is a pointer to a member of Sources, so the table can be constant while the path is
// looked up in whichever Sources is packed.
struct Font {
    const char* name;
    Path Sources::*file;
    FontStyle style;
};

constexpr Font FONTS[] = {
    {"cursecasual_large",
     &Sources::displayFont,
     {.size = 57, .em = 50, .lineHeight = 64, .base = 49, .outline = 4, .tracking = 1.5}},
    {"droidsans_small", &Sources::smallFont, {.size = 32, .em = 28, .lineHeight = 36, .base = 28}},
};

/// Sprites never share a compression block, so their colours cannot mix.
constexpr Spacing BLOCK_SPACING{platform::dds::BLOCK_SIDE, platform::dds::BLOCK_SIDE};

// Stops at the first pixel below the limit: alpha 127 throws, while 191, about three quarters,
// passes.
void requireOpaque(const Sprite& sprite, std::string_view atlasName) {
    // Where two anti-aliased shapes meet, a pixel can fall to three quarters without being a hole.
    constexpr std::uint8_t LEAST_ALPHA = 128;
    const Bytes& rgba = sprite.bitmap.rgba;
    // Alpha is the fourth byte of each pixel, hence the start at 3.
    for (std::size_t alpha = 3; alpha < rgba.size(); alpha += platform::Bitmap::CHANNELS) {
        if (rgba[alpha] < LEAST_ALPHA)
            throw platform::DataError("must be opaque", format("%s, \"%s\"", atlasName, sprite.name));
    }
}

// Pairs names and regions by index, so `sprites` must be the same list, in the same order, that
// was given to packAtlas.
Bytes definitionOf(const Atlas& atlas, const std::vector<Sprite>& sprites) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("atlas");
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const Region& region = atlas.regions[i];
        pugi::xml_node element = root.append_child("region");
        element.append_attribute("name") = sprites[i].name.c_str();
        element.append_attribute("x") = region.x;
        element.append_attribute("y") = region.y;
        element.append_attribute("width") = region.width;
        element.append_attribute("height") = region.height;
    }
    return xmlBytes(document);
}

/// Makes the files of one atlas, for every resolution that has it.
class AtlasPacker {
public:
    // Keeps references to all three arguments, which must outlive the packer. The art folder is
    // opened once and shared by the resolutions.
    AtlasPacker(const AtlasKind& kind, const Sources& sources, const Cache& cache)
        : kind_(kind), sources_(sources), cache_(cache), art_(sources.content, kind.name, cache) {}

    Graphics pack() const {
        Graphics graphics;
        graphics.contactSheets = art_.contactSheets();
        auto files =
            parallelMap(RESOLUTIONS, [&](const Resolution& resolution) { return filesFor(resolution); });
        // Needs parallelMap to return results in the order of its input.
        for (std::size_t i = 0; i < files.size(); ++i)
            graphics.libraries[format("library_graphics%s", RESOLUTIONS[i].suffix)] = std::move(files[i]);
        return graphics;
    }

private:
    Files filesFor(const Resolution& resolution) const {
        // The library still gets an entry, but an empty one, which adds nothing when merged.
        if (kind_.isBrowserOnly && !resolution.isBrowser)
            return {};
        // The key has to cover the files that `build` reads, or a changed file would still yield
        // the earlier result. Both fonts are part of it even for atlases without any, so a new
        // font file rebuilds those too.
        const std::string inputs = format("atlas %s %s %s", resolution.suffix, art_.fingerprint(),
                                          fingerprint({sources_.displayFont, sources_.smallFont}));
        return cache_.fetch(inputs, [&] { return build(resolution); });
    }

    Files build(const Resolution& resolution) const {
        Files files;
        std::vector<Sprite> sprites = art_.render(resolution.scale);
        // Comes before the check and the packing, because the glyph pages are packed like any
        // other sprite.
        if (kind_.holdsFonts)
            addFonts(resolution, sprites, files);
        if (kind_.isOpaque) {
            for (const Sprite& sprite : sprites)
                requireOpaque(sprite, kind_.name);
        }

        // So atlas2 is compressed for "_med" but stays a PNG for "_high", and atlas1 is a PNG
        // everywhere.
        const bool compressed = kind_.isOpaque && resolution.allowsCompression;
        // In a compressed atlas a sprite 30 wide takes 30 + 2 * 4 = 38, rounded up to 40, which is
        // ten whole blocks. Otherwise the default margin of 2 applies.
        const Atlas atlas = packAtlas(sprites, compressed ? BLOCK_SPACING : Spacing{}, kind_.name);
        files[format("%s_def%s.xml", kind_.name, resolution.suffix)] = definitionOf(atlas, sprites);
        // The "atf" file holds the DDS data from encodeDds.
        files[format("%s%s.%s", kind_.name, resolution.suffix, compressed ? "atf" : "png")] =
            compressed ? encodeDds(atlas.image) : platform::png::encode(atlas.image);
        return files;
    }

    // Adds each font's page as a sprite named like "droidsans_small_0" and its XML as a file. The
    // XML counts from the corner of that page, so a glyph's place in the atlas is the page's
    // region plus its own x and y.
    void addFonts(const Resolution& resolution, std::vector<Sprite>& sprites, Files& files) const {
        for (const Font& font : FONTS) {
            BitmapFont cut = makeBitmapFont(sources_.*font.file, font.style, resolution.scale);
            sprites.push_back({format("%s_0", font.name), std::move(cut.glyphs)});
            files[format("%s%s.xml", font.name, resolution.suffix)] = std::move(cut.definition);
        }
    }

    const AtlasKind& kind_;
    const Sources& sources_;
    const Cache& cache_;
    ArtFolder art_;
};

} // namespace

Graphics packGraphics(const Sources& sources, const Cache& cache) {
    Graphics all;
    // The splash art contributes contact sheets only, and no library.
    all.contactSheets = ArtFolder(sources.content, "splash", cache).contactSheets();
    const auto packOne = [&](const AtlasKind& kind) { return AtlasPacker(kind, sources, cache).pack(); };
    for (Graphics& atlas : parallelMap(ATLASES, packOne)) {
        all.contactSheets.merge(atlas.contactSheets);
        // Indexing creates a library when its first atlas arrives; later atlases merge their files
        // into it.
        for (auto& [name, files] : atlas.libraries)
            all.libraries[name].merge(files);
    }
    return all;
}

} // namespace tools::pack
