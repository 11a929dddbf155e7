/*
 * Builds small trees on the fixture's headless stage and checks them without looking at pixels.
 * Positions and hits are compared with geometry worked out by hand, drawing is judged by its
 * counts of quads and draw calls, and touches and frames are fed in through the host. Atlas and
 * text are measured in design units.
 */
#include "platform/core/Numbers.h"
#include "platform/data/DataError.h"
#include "platform/display/DisplayFixture.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "platform/display/TextureAtlas.h"

namespace platform {
namespace {

using DisplayList = DisplayFixture;

TEST_F(DisplayList, TransformsNestThroughPivotScaleAndRotation) {
    const auto outer = stage.add<Container>();
    outer->setPosition(100, 200);
    outer->setRotation(PI / 2);
    // Scaled by 2 about its centre, the quad covers x 30 to 70 and y -10 to 10 within `outer`. The
    // quarter turn makes that x -10 to 10 and y 30 to 70, and the position moves it to x 90 to 110
    // and y 230 to 270.
    const auto quad = outer->add<Quad>(20, 10);
    quad->alignPivot();
    quad->setScale(2);
    quad->setX(50);

    const Rect area = quad->globalBounds();
    EXPECT_NEAR(area.x, 90, 1e-9);
    EXPECT_NEAR(area.y, 230, 1e-9);
    EXPECT_NEAR(area.width, 20, 1e-9);
    EXPECT_NEAR(area.height, 40, 1e-9);
    EXPECT_EQ(stage.hitTest({105, 265}), quad.get());
    EXPECT_EQ(stage.hitTest({115, 265}), nullptr);
}

TEST_F(DisplayList, BatchesBreakOnlyOnTextureBlendingOrClip) {
    const Texture sheet = texture(8, 8);
    const auto drawCalls = [&] {
        host.draw();
        return host.counts().drawCalls();
    };
    // All three images draw from one sheet. A region, a tint and an alpha of their own do not keep
    // them out of one batch.
    stage.add<Image>(sheet.region({0, 0, 4, 4}));
    const auto middle = stage.add<Container>();
    middle->add<Image>(sheet)->setColor(0xff0000);
    stage.add<Image>(sheet)->setAlpha(0.5);
    EXPECT_EQ(drawCalls(), 1);

    middle->setBlendMode(BlendMode::ADD);
    // The middle image differs from both neighbours, so the batch breaks before and after it: 1 +
    // 1 + 1. Hidden, it leaves the outer two next to each other, and they join again.
    EXPECT_EQ(drawCalls(), 3);
    middle->setBlendMode(BlendMode::INHERIT);
    middle->setClipRect(Rect{0, 0, 2, 2});
    EXPECT_EQ(drawCalls(), 3);
    middle->setVisible(false);
    EXPECT_EQ(drawCalls(), 1);
}

/// Drawing remembers the order of a frame's first few thousand visits, and draws whatever lies beyond.
TEST_F(DisplayList, AListLongerThanDrawingRemembersIsDrawnWholeEveryFrame) {
    constexpr int QUADS = 5000;
    const auto layer = stage.add<Container>();
    for (int i = 0; i < QUADS; ++i) {
        layer->add<Quad>(1, 1)->setX(i % 100);
    }
    for (int frame = 0; frame < 3; ++frame) {
        host.draw();
        EXPECT_EQ(host.counts().quads(), QUADS) << "frame " << frame;
    }
    // With the layer emptied, nothing remembered from earlier frames may still be drawn.
    layer->removeChildren();
    host.draw();
    EXPECT_EQ(host.counts().quads(), 0);
}

TEST_F(DisplayList, EachTouchStaysWithTheObjectItBeganOnAndBubbles) {
    const auto row = stage.add<Container>();
    const auto left = row->add<Quad>(100, 100);
    const auto right = row->add<Quad>(100, 100);
    right->setX(100);
    // Lies on top of everything but cannot be touched, so the touches have to reach the quads
    // beneath it.
    stage.add<Quad>(640, 640)->setTouchable(false);
    std::string heard;
    row->listen(*row, EVENT_TOUCH, [&](const Touch& touch) {
        // The phase serves as an index into the letters, so this relies on the order of
        // TouchPhase: began, moved, stayed put, ended.
        heard += (touch.target == left.get() ? "L" : "R") +
                 std::string(1, "bmse"[static_cast<int>(touch.phase)]) + " ";
    });

    host.touch(TouchPhase::BEGAN, {50, 50}, 1);
    host.touch(TouchPhase::BEGAN, {150, 50}, 2);
    host.step();
    // Finger 1 is now over the right quad, yet its touch stays with the left one. Finger 2 has not
    // moved and is reported as such.
    host.touch(TouchPhase::MOVED, {150, 50}, 1);
    host.step();
    host.touch(TouchPhase::ENDED, {150, 50}, 1);
    // Finger 2 was never lifted. Deactivating the host ends its touch, hence the closing "Re".
    host.deactivate();
    EXPECT_EQ(heard, "Lb Rb Lm Rs Le Re ");
}

TEST_F(DisplayList, WhatAHandlerDisposesLivesUntilTheFrameIsOver) {
    struct Ticker : Container {
        Ticker() { setReceivesFrames(true); }
        void onEnterFrame(double) override {
            // The parent is all that holds the ticker, so this call would destroy it in the middle
            // of its own method if the disposed objects were not kept. The setX after it needs the
            // object alive.
            parent()->dispose();
            setX(1);
        }
    };
    // A weak pointer, so that the test does not itself keep the ticker alive.
    const std::weak_ptr<Ticker> ticker = stage.add<Container>()->add<Ticker>();
    const Subscription check = host.on(EVENT_FRAME_ENDED, [&] { EXPECT_FALSE(ticker.expired()); });
    host.step();
    EXPECT_TRUE(ticker.expired());
}

TEST_F(DisplayList, AnAtlasMeasuresInDesignUnitsAndNamesWhatIsWrong) {
    const Texture sheet = Texture::fromBitmap(host.renderer(), Bitmap::transparent(64, 64), 2);
    const auto read = [&](std::string_view xml) {
        return TextureAtlas("things", sheet, parseXml(asBytes(xml), "xml"));
    };
    // The XML counts in pixels. At scale 2 a width of 16 is 8 units, while the texture coordinates
    // are shares of the 64 pixels: 32 / 64 = 0.5 and 16 / 64 = 0.25.
    const TextureAtlas atlas = read("<atlas><region name='axe' x='32' y='0' width='16' height='8'/></atlas>");
    EXPECT_EQ(atlas.getTexture("axe").width(), 8);
    EXPECT_EQ(atlas.getTexture("axe").uv(), (Rect{0.5, 0, 0.25, 0.125}));
    EXPECT_THAT([&] { atlas.getTexture("saw"); },
                testing::ThrowsMessage<DataError>(testing::HasSubstr("saw")));
    // 60 + 16 = 76 reaches beyond the sheet's 64 pixels.
    EXPECT_THROW(read("<atlas><region name='axe' x='60' width='16' height='8'/></atlas>"), DataError);
}

TEST_F(DisplayList, TextWrapsAlignsAndShrinksToFit) {
    // Characters are 10 wide, so "AV" takes 20 - 2 = 18. "three small" would need 110 of the 100
    // available, so the line breaks after "three"; "small owls" fills 100, and two lines centred
    // in a height of 30 start at 5. The last text lies outside the fixture's font and still takes
    // 10 for each character.
    const struct {
        std::string_view text;
        HAlign hAlign;
        VAlign vAlign;
        Rect bounds;
    } cases[] = {
        {"AV", HAlign::LEFT, VAlign::TOP, {0, 0, 18, 10}},
        {"año", HAlign::RIGHT, VAlign::BOTTOM, {70, 20, 30, 10}},
        {"three small owls", HAlign::CENTER, VAlign::CENTER, {0, 5, 100, 20}},
        {"a\n\nbc", HAlign::LEFT, VAlign::TOP, {0, 0, 20, 30}},
        {"١\u202f٢", HAlign::LEFT, VAlign::TOP, {0, 0, 30, 10}},
    };
    TextField field(100, 30, "", format());
    for (const auto& c : cases) {
        field.setText(c.text);
        field.setAlign(c.hAlign, c.vAlign);
        EXPECT_EQ(field.textBounds(), c.bounds) << c.text;
    }
    // The first is one word of 15 characters, 150 wide at size 10, and fits only near size 6.7.
    // The second breaks into five lines at size 10, where three have room.
    for (const auto* text : {"unpronounceable", "far too many words for three short lines"}) {
        field.setText(text);
        EXPECT_THAT(field.fittedFontSize(), testing::AllOf(testing::Gt(6), testing::Lt(10))) << text;
        EXPECT_LE(field.textBounds().right(), 100.01) << text;
        EXPECT_LE(field.textBounds().bottom(), 30.01) << text;
    }
}

} // namespace
} // namespace platform
