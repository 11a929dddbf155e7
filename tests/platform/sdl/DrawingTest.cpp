/*
 * Draws small scenes through a renderer onto an offscreen canvas of 100 by 100 pixels and checks
 * the colours that come out. put places objects on the host's stage, draw renders the stage and
 * copies the canvas into `picture`, and at and inked read that copy. A change to the scene is
 * therefore seen only after another draw. Colours that blending or filtering may round are
 * compared with IsNear, the rest exactly.
 */
#include "platform/data/Dds.h"
#include "platform/data/Png.h"
#include "platform/data/Xml.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/display/TextureAtlas.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/sdl/OffscreenCanvas.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

constexpr Color RED = 0xff0000;
constexpr Color GREEN = 0x00ff00;
constexpr Color BLUE = 0x0000ff;

MATCHER_P(IsNear, expected, "") {
    *result_listener << "which is " << std::hex << arg << ", not " << expected;
    // Lets each channel be off by 3 at most, so 0x82bf00 passes for 0x80c000. The channels become
    // int first, as a difference of unsigned values would wrap round instead of going below zero.
    const auto close = [&](int shift) {
        return std::abs(int(arg >> shift & 0xff) - int(Color(expected) >> shift & 0xff)) <= 3;
    };
    return close(0) && close(8) && close(16);
}

// Overwrites the pixels, alpha included, and does not blend. The right and bottom edges are left
// out, and the area must lie within the bitmap, since nothing here clips it.
void paint(Bitmap& bitmap, Rect area, Color color, std::uint8_t alpha = 255) {
    for (int y = int(area.y); y < area.bottom(); ++y) {
        for (int x = int(area.x); x < area.right(); ++x) {
            const std::array<std::uint8_t, 4> rgba{std::uint8_t(color >> 16), std::uint8_t(color >> 8),
                                                   std::uint8_t(color), alpha};
            std::copy(rgba.begin(), rgba.end(), bitmap.pixel(x, y));
        }
    }
}

/// Red on the left, blue on the right.
Bitmap halves(int width, int height) {
    Bitmap bitmap = Bitmap::transparent(width, height);
    paint(bitmap, {0, 0, width / 2.0, double(height)}, RED);
    paint(bitmap, {width / 2.0, 0, width / 2.0, double(height)}, BLUE);
    return bitmap;
}

class DrawingTest : public testing::Test {
protected:
    static constexpr Size SCREEN{100, 100};

    template <typename T, typename... Arguments>
    std::shared_ptr<T> put(Point position, Arguments&&... arguments) {
        // Objects go on the stage in the order of the calls, and later ones lie on top.
        auto object = host.stage().add<T>(std::forward<Arguments>(arguments)...);
        object->setPosition(position);
        return object;
    }

    Texture texture(Bitmap bitmap) { return Texture::fromBitmap(canvas.renderer(), std::move(bitmap)); }

    Texture plain(int side, Color color, std::uint8_t alpha = 255) {
        Bitmap bitmap = Bitmap::transparent(side, side);
        paint(bitmap, {0, 0, double(side), double(side)}, color, alpha);
        return texture(bitmap);
    }

    void draw() {
        host.draw();
        picture = canvas.screenshot();
    }

    Color at(int x, int y) const {
        const std::uint8_t* pixel = picture.pixel(x, y);
        // Leaves out the alpha, so the result compares directly with colours such as RED.
        return Color(pixel[0] << 16 | pixel[1] << 8 | pixel[2]);
    }

    /// The smallest rectangle around all that is not black.
    Rect inked() const {
        // The first pixel found starts the rectangle as itself, and each later one widens it. A
        // picture that is all black gives an empty Rect, and anything drawn in black goes unseen.
        std::optional<Rect> ink;
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                if (const Rect pixel{double(x), double(y), 1, 1}; at(x, y) != BLACK) {
                    ink = ink.value_or(pixel).united(pixel);
                }
            }
        }
        return ink.value_or(Rect{});
    }

    // Comes before the host, which holds the address of its renderer, so it is made first and
    // destroyed last.
    OffscreenCanvas canvas{SCREEN};
    HeadlessHost host{{.device = {"Android", {"en"}, SCREEN}, .renderer = &canvas.renderer()}};
    Bitmap picture;
};

TEST_F(DrawingTest, AnAtlasRegionCoversTheSameAreaAtEveryScale) {
    for (const double scale : {0.5, 1.0, 2.0}) {
        SCOPED_TRACE(scale);
        // Turns design units into pixels of the sheet, for use as an XML attribute. At 0.5 the
        // values 20, 8, 40 and 20 become 10, 4, 20 and 10, all whole, so the cast loses nothing.
        const auto pixels = [scale](int units) { return '"' + std::to_string(int(units * scale)) + '"'; };
        const std::string xml = "<atlas><region name=\"middle\" x=" + pixels(20) + " y=" + pixels(8) +
                                " width=" + pixels(40) + " height=" + pixels(20) + "/></atlas>";
        const Bytes file = png::encode(halves(int(80 * scale), int(40 * scale)));
        const TextureAtlas atlas("test", Texture::fromPng(canvas.renderer(), file, scale),
                                 parseXml(asBytes(xml), "test"));
        // The image of the last scale would otherwise still be on the stage.
        host.stage().removeChildren();
        put<Image>({10, 30}, atlas.getTexture("middle"));
        draw();

        EXPECT_EQ(inked(), (Rect{10, 30, 40, 20}));
        // Red ends at 40 units in the sheet, which is 20 into the region that starts at 20. With
        // the image at x 10 the border falls on 30, between the two points checked.
        EXPECT_THAT(at(27, 40), IsNear(RED));
        EXPECT_THAT(at(32, 40), IsNear(BLUE));
    }
}

TEST_F(DrawingTest, ShowsBlockCompressedTextures) {
    // The 8 by 4 texels make two blocks of 4 by 4 side by side. Drawn ten times as large, the
    // first covers x 0 to 40 and the second 40 to 80.
    Bytes file = dds::header({8, 4});
    const Bytes redBlockThenGreenBlock{0x00, 0xf8, 0, 0, 0, 0, 0, 0, 0xe0, 0x07, 0, 0, 0, 0, 0, 0};
    file.insert(file.end(), redBlockThenGreenBlock.begin(), redBlockThenGreenBlock.end());
    put<Image>({0, 0}, Texture::fromDds(canvas.renderer(), file))->setScale(10);
    draw();

    EXPECT_EQ(inked(), (Rect{0, 0, 80, 40}));
    EXPECT_THAT(at(20, 20), IsNear(RED));
    EXPECT_THAT(at(60, 20), IsNear(GREEN));
}

TEST_F(DrawingTest, BlendsTintsAndFadesOverWhatIsBehind) {
    // Each result follows from the texel 0x80c000 over 0x400080. With both alphas at about a half,
    // the image counts for a quarter: red is 0.75 * 0x40 + 0.25 * 0x80 = 0x50. The tint 0xff8000
    // halves the green, 0xc0 to 0x60. Adding sums the channels, 0x40 + 0x80 = 0xc0.
    const struct {
        const char* what;
        BlendMode blend;
        std::uint8_t texelAlpha;
        double alpha;
        Color tint;
        Color expected;
    } cases[] = {
        {"covers", BlendMode::NORMAL, 255, 1, WHITE, 0x80c000},
        {"tint multiplies", BlendMode::NORMAL, 255, 1, 0xff8000, 0x806000},
        {"both alphas count", BlendMode::NORMAL, 128, 0.5, WHITE, 0x503060},
        {"adds", BlendMode::ADD, 255, 1, WHITE, 0xc0c080},
        {"adds less when faded", BlendMode::ADD, 255, 0.5, WHITE, 0x806080},
        {"opaque ignores the texel's alpha", BlendMode::NONE, 10, 1, WHITE, 0x80c000},
        {"opaque still fades", BlendMode::NONE, 255, 0.5, WHITE, 0x606040},
    };
    put<Quad>({0, 0}, 100, 100, 0x400080);
    for (const auto& test : cases) {
        const auto image = put<Image>({0, 0}, plain(8, 0x80c000, test.texelAlpha));
        image->setBlendMode(test.blend);
        image->setAlpha(test.alpha);
        image->setColor(test.tint);
        draw();
        EXPECT_THAT(at(4, 4), IsNear(test.expected)) << test.what;
        // The backdrop stays for all cases, but the image has to go or the next one would blend
        // with it too.
        host.stage().removeChild(*image);
    }
}

TEST_F(DrawingTest, NestedClipsIntersectAndEndWithTheirContainer) {
    const auto outer = put<Container>({10, 10});
    outer->setClipRect(Rect{0, 0, 40, 40});
    const auto inner = outer->add<Container>();
    inner->setScale(2);
    // Scaled by 2 and moved by 10, this clip covers x 30 to 130 and y 20 to 30 on the canvas. The
    // outer one covers 10 to 50 both ways, which leaves 20 by 10 pixels at 30, 20.
    inner->setClipRect(Rect{10, 5, 50, 5});
    inner->add<Quad>(100, 100, RED);
    draw();
    EXPECT_EQ(inked(), (Rect{30, 20, 20, 10}));

    // Now the inner clip covers 70 to 80 both ways, wholly outside the outer one, so nothing of
    // the red may show. The green quad comes later on the stage and must not inherit the empty
    // clip.
    inner->setClipRect(Rect{30, 30, 5, 5});
    put<Quad>({80, 80}, 10, 10, GREEN);
    draw();
    EXPECT_EQ(inked(), (Rect{80, 80, 10, 10}));
}

TEST_F(DrawingTest, AStageOfAnotherShapeIsScaledBetweenBlackBars) {
    // To fit a height of 200 into 100 pixels the stage is halved. It is then 50 wide and centred,
    // from x 25 to 75, and the oversized red quad has to stop at the bars.
    host.resize({100, 200});
    put<Quad>({-500, -500}, 1000, 1000, RED);
    const auto clipped = put<Container>({20, 100});
    // On the canvas the clip starts at 25 + 20 / 2 = 35 and 100 / 2 = 50 and measures 20 by 20.
    // The points below lie just inside and just outside its edges.
    clipped->setClipRect(Rect{0, 0, 40, 40});
    clipped->add<Quad>(100, 100, GREEN);
    draw();

    EXPECT_EQ(inked(), (Rect{25, 0, 50, 100}));
    EXPECT_THAT((std::array{at(34, 60), at(35, 50), at(54, 69), at(55, 60), at(45, 70)}),
                testing::ElementsAre(RED, GREEN, GREEN, RED, RED));
}

TEST_F(DrawingTest, DesaturationGreysAllInsideAndNothingElse) {
    const Texture green = plain(10, GREEN);
    const auto grey = put<Container>({0, 0});
    grey->setDesaturated(true);
    grey->add<Image>(green);
    grey->add<Quad>(10, 10, RED)->setX(10);
    // Uses the same texture as the grey image, so the greying must belong to the container and not
    // to the texture.
    put<Image>({20, 0}, green);
    draw();

    for (const int x : {5, 15}) {
        // Repeats the blue channel in all three places, so 0x4c gives 0x4c4c4c: the pixel is grey
        // if it is near that.
        EXPECT_THAT(at(x, 5), IsNear((at(x, 5) & 0xff) * 0x010101));
    }
    EXPECT_GT(at(5, 5), at(15, 5)) << "green is brighter than red";
    EXPECT_GT(at(15, 5), BLACK);
    EXPECT_THAT(at(25, 5), IsNear(GREEN));
}

TEST_F(DrawingTest, CornersChooseWhatTheyShowEvenAHairOutsideTheTexture) {
    const auto mirrored = put<Image>({0, 0}, texture(halves(40, 20)));
    // The corners run top left, top right, bottom left, bottom right, so swapping 0 and 1 across
    // mirrors the image. The extra 0.001 lies outside the texture and must neither blank the edge
    // nor upset the mirroring.
    const std::array<Point, 4> corners{{{1.001, 0}, {-0.001, 0}, {1.001, 1}, {-0.001, 1}}};
    for (std::size_t corner = 0; corner < corners.size(); ++corner) {
        mirrored->setTexCoords(corner, corners[corner]);
    }
    draw();

    EXPECT_THAT(at(5, 10), IsNear(BLUE));
    EXPECT_THAT(at(35, 10), IsNear(RED));
}

TEST_F(DrawingTest, AnImageShowsEveryChangeOfTextureCornersOrFillAfterItWasDrawn) {
    const Texture sheet = texture(halves(80, 20));
    const auto image = put<Image>({0, 0}, sheet.region({0, 0, 40, 20}));
    const auto mirror = [&] {
        const std::array<Point, 4> corners{{{1, 0}, {0, 0}, {1, 1}, {0, 1}}};
        for (std::size_t corner = 0; corner < corners.size(); ++corner) {
            image->setTexCoords(corner, corners[corner]);
        }
    };
    // Each step starts from what the one before left behind: the last fills half of the mirrored
    // whole sheet. A region is 40 wide and leaves x 60 black; the whole sheet is 80 wide and
    // reaches it. The half fill cuts the image off at 40 and does not squeeze it, so the left
    // stays blue.
    const struct {
        const char* what;
        std::function<void()> change;
        Color left;
        Color right;
    } steps[] = {
        {"the red half", [] {}, RED, BLACK},
        {"the blue half",
         [&] {
             image->setTexture(sheet.region({40, 0, 40, 20}));
         },
         BLUE, BLACK},
        {"the whole sheet", [&] { image->setTexture(sheet); }, RED, BLUE},
        {"mirrored", mirror, BLUE, RED},
        {"half filled", [&] { image->setFill(0.5); }, BLUE, BLACK},
    };
    for (const auto& step : steps) {
        step.change();
        // Drawing after every change means that whatever the image keeps from its last drawing
        // must be brought up to date.
        draw();
        EXPECT_THAT(at(20, 10), IsNear(step.left)) << step.what;
        EXPECT_THAT(at(60, 10), IsNear(step.right)) << step.what;
    }
}

TEST_F(DrawingTest, ScaledEdgesAreSmoothAndNeverDarkerThanBothSides) {
    Bitmap dot = Bitmap::transparent(8, 8);
    // The clear border is red as well, with alpha 0. Filtering between it and the dot then changes
    // only the alpha and mixes in no other colour.
    paint(dot, {0, 0, 8, 8}, RED, 0);
    paint(dot, {2, 2, 4, 4}, RED);
    put<Quad>({0, 0}, 100, 100, WHITE);
    put<Image>({3.3, 3.3}, texture(dot))->setScale(10.7);
    draw();

    std::set<Color> shades;
    // Row 46 runs through the middle of the dot, as 3.3 + 4 * 10.7 = 46.1. Red and white both have
    // a full red channel, so a lower value would mean a dark fringe. More than eight shades show
    // that the edges fade and do not jump.
    for (int x = 0; x < 100; ++x) {
        EXPECT_GE(at(x, 46) >> 16, 253U) << x;
        shades.insert(at(x, 46));
    }
    EXPECT_GT(shades.size(), 8U);
}

TEST_F(DrawingTest, TilesMeetWithoutSeamsAtAnAwkwardScale) {
    host.resize({137, 137});
    // White at half alpha over black gives 0x808080. A gap between tiles would come out darker and
    // an overlap lighter, about 0xc0. The region keeps clear of the sheet's border, so the texels
    // around it have the same colour.
    const Texture tile = plain(16, WHITE, 128).region({2, 2, 10, 10});
    const auto wall = put<Container>({-0.37, -0.61});
    // A tile is 15.13 units wide and the canvas shows 137 units in 100 pixels, so tiles measure
    // about 11.04 pixels and their edges fall between pixels.
    wall->setScale(1.513);
    for (int index = 0; index < 100; ++index) {
        // Ten tiles to a row: index 37 goes to x 70, y 30.
        wall->add<Image>(tile)->setPosition(index % 10 * 10, index / 10 * 10);
    }
    draw();

    for (int along = 0; along < 100; ++along) {
        // The row crosses the upright seams, the diagonal both kinds.
        EXPECT_THAT(at(along, 33), IsNear(0x808080)) << along;
        EXPECT_THAT(at(along, along), IsNear(0x808080)) << along;
    }
}

TEST_F(DrawingTest, TextIsAlignedWrappedAndTinted) {
    constexpr std::string_view FONT = R"(<font size="10" lineHeight="10">
        <glyph id="32" x="0" y="0" width="0" height="0" xoffset="0" yoffset="0" xadvance="10"/>
        <glyph id="241" x="2" y="2" width="8" height="6" xoffset="1" yoffset="2" xadvance="10"/></font>)";
    const auto font = std::make_shared<BitmapFont>(plain(16, WHITE), parseXml(asBytes(FONT), "font"));
    // Size 20 doubles the font, so each character advances 20 and five would need 100 of the 80
    // available: the last wraps. The glyphs are 16 by 12, set in by 2 and 4, so the ink starts at
    // 12, 14. It is 2 * 20 + 16 = 56 wide and 20 + 12 = 32 high.
    const auto field = put<TextField>({10, 10}, 80, 60, "ñññ ñ", TextFormat{font, 20, GREEN});
    field->setAlign(HAlign::LEFT, VAlign::TOP);
    draw();

    EXPECT_EQ(inked(), (Rect{12, 14, 56, 32}));
    // In turn: the first glyph, the gap between it and the second, the wrapped glyph, and the
    // empty space beside that.
    EXPECT_THAT((std::array{at(20, 20), at(30, 20), at(20, 40), at(40, 40)}),
                testing::ElementsAre(GREEN, BLACK, GREEN, BLACK));
}

TEST_F(DrawingTest, TexturesAreUploadedAgainOnlyAfterALostContext) {
    int decodings = 0;
    // The sheet gets a function and not the pixels, so that it can ask for them again. The counter
    // shows how often it does.
    const auto sheet = std::make_shared<TextureSheet>(canvas.renderer(), Size{8, 8}, [&decodings] {
        ++decodings;
        return halves(8, 8);
    });
    put<Image>({0, 0}, Texture(sheet, {0, 0, 8, 8}, 1));
    draw();
    draw();
    EXPECT_EQ(decodings, 1);

    // Neither sheet nor image is made anew: the next draw alone has to bring the texture back.
    canvas.renderer().onContextLost();
    draw();
    EXPECT_EQ(decodings, 2);
    EXPECT_THAT(at(1, 1), IsNear(RED));
}

} // namespace
} // namespace platform
