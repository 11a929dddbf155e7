/*
 * Checks the steps that turn art, data and sound sources into the files that the game loads. Tests
 * on the Packer fixture write small sources into a scratch folder and run the real packing on
 * them; the others call one step directly with values made in memory. Results are read back as
 * pixels, decoded data or bytes, and bad sources must be refused with the file and the reason.
 */
#include "pack/audio/AudioLibrary.h"
#include "pack/audio/Clip.h"
#include "pack/data/DataLibrary.h"
#include "pack/graphics/ArtFolder.h"
#include "pack/graphics/Atlas.h"
#include "platform/data/Amf3.h"
#include "platform/data/DataErrors.h"
#include "platform/data/Dds.h"
#include "platform/data/Envelope.h"
#include "platform/data/Sha256.h"

#include <nlohmann/json.hpp>

namespace tools::pack {
namespace {

using platform::Bitmap;
using platform::Json;
using platform::toBytes;
using testing::ElementsAre;
using testing::HasSubstr;

// The four bytes of one pixel, red, green, blue and alpha, from its address up to that of the
// next.
Bytes colourAt(const Bitmap& bitmap, int x, int y) {
    return Bytes(bitmap.pixel(x, y), bitmap.pixel(x + 1, y));
}

// Gives each test its own content and cache, so that nothing made by another test can be found
// there.
class Packer : public testing::Test {
protected:
    Packer() { write("art/common.svg", "<svg><style>.red{fill:#f00}</style></svg>"); }

    void write(const Path& file, std::string_view text) {
        writeFile(content / file, platform::asBytes(text));
    }
    void writeSheet(const std::string& name, const std::string& images) {
        write("art/atlas1/" + name, "<svg>" + images + "</svg>");
    }
    std::vector<Sprite> render(double scale) { return ArtFolder(content, "atlas1", cache).render(scale); }
    // The cache is a parameter so that a test can have the same sounds made twice.
    Files audio(const Cache& through) {
        return packAudio({.content = content, .soundFont = GRAVESHAFT_SOUND_FONT}, through);
    }

    // Must stay first: the two members below are built from it, in order of declaration.
    ScratchFolder scratch;
    Path content = scratch / "content";
    Cache cache{scratch / "cache"};
};

TEST_F(Packer, ImagesAreCutAtTheirOwnSizeAndFollowTheCommonStyle) {
    writeSheet("a.svg", R"(
        <svg id="first" width="2" height="2"><rect id="dot" class="red" width="2" height="2" opacity=".5"/></svg>
        <svg id="second" x="50" y="9" width="4" height="2" viewBox="-2 0 4 2"><use href="#dot"/></svg>)");
    // At scale 2 the image is 8 by 4 pixels. Its viewBox starts at -2, so the dot, borrowed from
    // the other image, begins at pixel (0 + 2) * 2 = 4 and leaves pixel 3 clear. The place of the
    // image in the sheet, 50 and 9, plays no part.
    const Sprite second = render(2).at(1);
    EXPECT_EQ(second.name, "second");
    ASSERT_EQ(std::pair(second.bitmap.width, second.bitmap.height), std::pair(8, 4));
    EXPECT_EQ(colourAt(second.bitmap, 3, 0)[3], 0);
    EXPECT_THAT(colourAt(second.bitmap, 4, 3), ElementsAre(255, 0, 0, 128));

    // The sheet and the cache stay the same, so a picture cached without regard to the common
    // style would still be red.
    write("art/common.svg", "<svg><style>.red{fill:#00f}</style></svg>");
    EXPECT_THAT(colourAt(render(2).at(1).bitmap, 4, 3), ElementsAre(0, 0, 255, 128));
}

TEST_F(Packer, BadArtNamesTheFileAndTheReason) {
    // Stays in place for all cases; the last one clashes with it, and its message must name both
    // files.
    writeSheet("a.svg", R"(<svg id="taken" width="2" height="2"/>)");
    const std::pair<const char*, const char*> cases[] = {
        {"line 1", "<svg>"},
        {"whole pixels", R"(<svg id="b" width="2.5" height="2"/>)"},
        {"\"lost\"", R"svg(<svg id="b" width="2" height="2"><path fill="url(#lost)"/></svg>)svg"},
        {"used twice", R"(<svg id="b" width="2" height="2"><g id="b"/></svg>)"},
        {"a.svg", R"(<svg id="taken" width="2" height="2"/>)"},
    };
    for (const auto& [reason, images] : cases) {
        writeSheet("b.svg", images);
        EXPECT_THAT([&] { render(1); }, failsWith("b.svg", reason));
    }
}

TEST(PackedAtlas, SpritesAreRingedWithTheirOwnColourEvenWhenCompressed) {
    std::vector<Sprite> sprites;
    // Seven sizes, from 3 by 21 to 21 by 9, each in its own colour: the bits of `i` switch the
    // channels on. Channels of 0 or 255 allow an exact comparison after compression, where values
    // between could be rounded.
    for (int i = 1; i < 8; ++i) {
        Bitmap& bitmap = sprites.emplace_back(Sprite{"", {3 * i, 23 - 2 * i, {}}}).bitmap;
        const auto channel = [&](int bit) { return static_cast<std::uint8_t>(i & bit ? 255 : 0); };
        for (int pixel = 0; pixel < bitmap.width * bitmap.height; ++pixel)
            bitmap.rgba.insert(bitmap.rgba.end(), {channel(1), channel(2), channel(4), 255});
    }
    const Atlas atlas = packAtlas(sprites, {4, 4}, "walls");
    const Bitmap decoded = platform::dds::decode(encodeDds(atlas.image));
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const auto [left, top, width, height] = atlas.regions[i];
        // Goes one pixel beyond the region on every side. Without the ring, smoothing at a
        // sprite's edge would draw in its neighbour's colour.
        for (int y = top - 1; y <= top + height; ++y) {
            for (int x = left - 1; x <= left + width; ++x)
                ASSERT_EQ(colourAt(decoded, x, y), colourAt(sprites[i].bitmap, 0, 0)) << i;
        }
    }
}

TEST(PackedAtlas, ClearPixelsTakeTheColourBesideThem) {
    // The second pixel is clear black. Smoothing mixes the colours of clear pixels too, so it must
    // take over 250, 200, 10 while its alpha stays 0, or the spark would get a dark rim.
    const Atlas atlas = packAtlas({{"spark", {2, 1, {250, 200, 10, 30, 0, 0, 0, 0}}}}, {}, "effects");
    EXPECT_THAT(colourAt(atlas.image, atlas.regions[0].x + 1, atlas.regions[0].y),
                ElementsAre(250, 200, 10, 0));
}

TEST_F(Packer, DataFilesMergeAndTheManifestVouchesForThem) {
    // Written before its sibling, yet the 2 must come after the 1: files with the same start merge
    // in the order of their names. Lists are joined and objects merged key by key.
    write("data/dat12-b.json", R"({"shop": {"items": [2], "open": true}})");
    write("data/dat12-a.json", R"({"shop": {"items": [1]}})");
    const Files library = makeDataLibrary(readDataSources(content / "data"), "a test key");
    EXPECT_EQ(platform::amf3::decode(library.at("dat12.dat")),
              Json::parse(R"({"shop": {"items": [1, 2], "open": true}})"));
    const Bytes manifest =
        platform::envelope::open(platform::asText(library.at("dat00.dat")), "a test key").value();
    EXPECT_THAT(platform::asText(manifest), HasSubstr(platform::sha256Hex(library.at("dat12.dat"))));

    // A plain value may be set by one file only; the message gives the path to the second one.
    write("data/dat12-c.json", R"({"shop": {"open": false}})");
    EXPECT_THAT([&] { readDataSources(content / "data"); }, failsWith("dat12-c.json > shop > open"));
    write("data/dat12-c.json", "{\n,}");
    EXPECT_THAT([&] { readDataSources(content / "data"); }, failsWith("dat12-c.json", "line 2"));
}

TEST_F(Packer, SoundsRepeatExactlyAndBadRecipesNameTheirLine) {
    write("sounds/a.sounds",
          "sound hiss\n0 0 synth 0.1 whitenoise\n0.05 -3 notes 9 c2 | speed 2\nfinish reverse");
    // White noise is random by nature. The second, empty cache makes the packer produce it anew,
    // so equal bytes show that the result repeats and not just that it was kept.
    EXPECT_EQ(audio(cache).at("hiss.ogg"), audio(Cache(scratch / "another cache")).at("hiss.ogg"));

    const std::pair<const char*, const char*> cases[] = {
        {"line 2: a layer's source", "sound b\n0 0 kazoo"},
        {"line 1: sox failed", "sound b\n0 0 synth 0.1 sine ; echo"},
        {"line 1: is silent", "sound b\n0 0 synth 0.1 sine vol 0"},
        {"line 1: another sound", "sound hiss\n0 0 synth 0.1 sine"},
    };
    // A layer that cannot be read is reported at its own line, a failure of the whole sound at the
    // line where it begins. The file a.sounds stays, for the last case to clash with.
    for (const auto& [reason, recipe] : cases) {
        write("sounds/b.sounds", recipe);
        EXPECT_THAT([&] { audio(cache); }, failsWith("b.sounds", reason));
    }
}

TEST(MusicLoop, WhatRingsPastTheEndSoundsAtTheStart) {
    Clip clip{2, {1, 2, 3, 4, 10, 20}};
    // Two channels make three frames, and the loop is two frames long. The third, 10 and 20, is
    // added to the first: 1 + 10 = 11 and 2 + 20 = 22.
    clip.foldIntoLoop(2.0 / Clip::RATE);
    EXPECT_THAT(clip.samples, ElementsAre(11, 22, 3, 4));
}

TEST_F(Packer, TheCacheRedoesOnlyNewOrDamagedWork) {
    int runs = 0;
    // The content is the number of the run, so an answer shows whether the work was done again.
    const auto make = [&] { return Files{{"run", toBytes(std::to_string(++runs))}}; };
    EXPECT_EQ(cache.fetch("a", make).at("run"), toBytes("1"));
    EXPECT_EQ(cache.fetch("a", make).at("run"), toBytes("1"));
    // Only "a" has been fetched so far, so the file found is its entry.
    writeFile(findFiles(scratch / "cache", ".cached").at(0), toBytes("torn"));
    EXPECT_EQ(cache.fetch("a", make).at("run"), toBytes("2"));
    EXPECT_EQ(cache.fetch("b", make).at("run"), toBytes("3"));
}

} // namespace
} // namespace tools::pack
