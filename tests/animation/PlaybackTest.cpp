/*
 * Plays small animations and checks the clock, the frame, the completion reports and the pose of
 * the images. The `Transform` tests check the arithmetic alone; the others go through a puppet
 * that the fixture makes, starts and advances by hand. Rows in the step tables build on each
 * other: each starts from the clock the one before it left, so their order matters.
 */
#include "animation/TestPuppet.h"
#include "platform/core/Numbers.h"

#include <gmock/gmock.h>

namespace animation {
namespace {

using platform::Image;
using platform::Json;
using platform::Point;

class Playback : public testing::Test, public TestPuppet {
protected:
    void play(const Json& animations) {
        puppet = make(animations);
        // Set before `play`, so that no report can be missed.
        puppet->setOnAnimationCompleteCallback([this] { ++reports; });
        puppet->play();
    }

    int clock() const { return puppet->currentAnimation()->currentTime(); }
    // A missing child or one that is not an `Image` throws here, which fails the test instead of
    // reading something else.
    const Image& image(std::size_t depth = 0) const {
        return dynamic_cast<const Image&>(*puppet->currentAnimation()->children().at(depth));
    }

    std::shared_ptr<RigletMC> puppet;
    int reports = 0;
};

// The target is first brought within one turn of the start, on the side the spin asks for. From
// 350 to 10 with spin 1 the target counts as 370, so halfway is 360; with spin -1 it stays 10 and
// halfway is 180. Whole turns are dropped, so 400 acts as 40 and 360 does not turn at all. Spin 0
// keeps the starting angle.
TEST(Transform, TurnsTheWayOfItsSpin) {
    const struct {
        double from, to;
        int spin;
        double halfway;
    } cases[] = {{350, 10, 1, 360},  {10, 350, -1, 0}, {10, 350, 1, 180},
                 {350, 10, -1, 180}, {10, 90, 0, 10},  {0, 400, 1, 20},
                 {0, -400, -1, -20}, {0, 360, 1, 0},   {0, -360, -1, 0}};
    for (const auto& turn : cases) {
        Transform transform{.angle = turn.from};
        transform.transformLerp({.angle = turn.to}, 0.5, turn.spin);
        EXPECT_DOUBLE_EQ(transform.angle, turn.halfway) << turn.from << " to " << turn.to;
    }
}

TEST(Transform, MovesEveryValueAndTakesOnItsParent) {
    Transform moving;
    // Scales and alpha start at 1, so a quarter of the way gives 1.5, 2 and 0.75.
    moving.transformLerp({.x = 10, .y = 20, .angle = 90, .scaleX = 3, .scaleY = 5, .alpha = 0}, 0.25, 1);
    EXPECT_EQ(moving, (Transform{.x = 2.5, .y = 5, .angle = 22.5, .scaleX = 1.5, .scaleY = 2, .alpha = 0.75}))
        << "every value moves a quarter of the way";

    // Scaled to (20, 15) by the parent, turned a quarter counter-clockwise, then moved by it.
    Transform child{.x = 10, .y = 5, .angle = 10, .alpha = 0.5};
    // The turn takes (20, 15) to (-15, 20), and adding (100, 50) gives (85, 70). Angles add up,
    // while scales and alphas multiply.
    child.applyParentTransform({.x = 100, .y = 50, .angle = 90, .scaleX = 2, .scaleY = 3, .alpha = 0.5});
    EXPECT_NEAR(child.x, 85, 1e-9);
    EXPECT_NEAR(child.y, 70, 1e-9);
    EXPECT_EQ(std::tuple(child.angle, child.scaleX, child.scaleY, child.alpha), std::tuple(100, 2, 3, 0.25));
}

TEST_F(Playback, ComposesAChainOfBones) {
    play(Json::parse(R"({"@length": "1000", "timeline": [
        {"@id": "0", "key": [{"bone": {"@x": "10", "@y": "20", "@scale_x": "2", "@a": "0.5"}},
                {"@time": "1000", "bone": {"@x": "30", "@y": "20", "@scale_x": "2", "@a": "0.5", "@angle": "180"}}]},
        {"@id": "1", "key": {"bone": {"@x": "15", "@angle": "90"}}},
        {"@id": "2", "key": {"object": {"@x": "5", "@y": "4", "@angle": "-135", "@a": "0.5"}}}],
        "mainline": {"key": {"bone_ref": [{"@timeline": "0"}, {"@timeline": "1", "@parent": "0"}],
                             "object_ref": {"@timeline": "2", "@parent": "1"}}}})"));
    // Halfway, the root has x 20 and angle 90. Its scale of 2 stretches the second bone's 15 to
    // 30, which the angle turns upwards.
    puppet->advanceTime(0.5);

    // The root stands at (20, 20) and points up, so the second bone is at (20, 50) and points left.
    EXPECT_NEAR(image().x(), 10, 1e-9);
    // The second bone passes on angle 180 and x scale 2, so the object's (5, 4) becomes (-10, -4)
    // and lands at (10, 46). The document's y points up and the display's down, hence the minus.
    EXPECT_NEAR(image().y(), -46, 1e-9);
    // 180 - 135 leaves 45 degrees, with the sign turned round for the display.
    EXPECT_NEAR(image().rotation(), -platform::PI / 4, 1e-6);
    EXPECT_EQ(image().scaleX(), 2);
    // The root's 0.5 times the object's own 0.5; the second bone has the default of 1.
    EXPECT_EQ(image().alpha(), 0.25);
}

TEST_F(Playback, PivotsFallBackToTheFileAndFollowTheTexture) {
    play(Json::parse(R"({"@length": "400", "timeline": {"key": [
        {"object": {}},
        {"@time": "100", "object": {"@x": "1", "@pivot_x": "0.25", "@pivot_y": "0.75"}},
        {"@time": "200", "object": {"@x": "1", "@file": "1", "@pivot_x": "0.5", "@pivot_y": "0"}}]},
        "mainline": {"key": [{"object_ref": {}}, {"@id": "1", "@time": "100", "object_ref": {"@key": "1"}},
                             {"@id": "2", "@time": "200", "object_ref": {"@key": "2"}}]}})"));
    // One pivot for each 50 ms. The first key names none and gets the file's, and at 50 the pivot
    // is halfway to the second key's. At 150 it has not moved, because the next key's pivot
    // belongs to another file. Pivots count from the bottom, so a `@pivot_y` of 0 gives the full
    // height of 30.
    for (const Point pivot : {Point{20, 10}, {15, 7.5}, {10, 5}, {10, 5}, {5, 30}}) {
        EXPECT_EQ(image().pivot(), pivot) << "at " << clock();
        puppet->advanceTime(0.05);
    }
    EXPECT_EQ(image().texture(), atlas.getTexture("head.old"));
}

TEST_F(Playback, TheMainLineOrdersAndHidesImagesThatAnimationsShare) {
    const Json shuffle = Json::parse(R"({"@name": "shuffle", "@length": "300", "timeline": [
        {"@id": "0", "key": {"object": {"@x": "1"}}}, {"@id": "1", "key": {"object": {"@x": "2"}}}],
        "mainline": {"key": [
            {"object_ref": [{"@timeline": "0"}, {"@timeline": "1"}]},
            {"@id": "1", "@time": "100", "object_ref": [{"@timeline": "1"}, {"@timeline": "0"}]},
            {"@id": "2", "@time": "200", "object_ref": {"@timeline": "0"}}]}})");
    play({slide("slide", 100, true), shuffle});
    // Both animations must use the very same object for their first image, so addresses are
    // compared.
    const Image* shared = &image();
    puppet->setAnimationByName("shuffle");
    EXPECT_EQ(&image(), shared);

    // The x values tell the timelines apart, and their order is the order of the children. At 300
    // the clock stands on the length and still shows the last key; the next advance wraps to 100,
    // where both images are back in swapped order.
    for (const std::vector<double>& expected : {std::vector{1.0, 2.0}, {2, 1}, {1}, {1}, {2, 1}}) {
        std::vector<double> shown;
        for (const auto& child : puppet->currentAnimation()->children()) {
            // Images that a main key removes stay among the children and are only hidden.
            if (child->visible())
                shown.push_back(child->x());
        }
        EXPECT_EQ(shown, expected) << "at " << clock();
        puppet->advanceTime(0.1);
    }
}

TEST_F(Playback, KeysAtTheSameTimeHoldTheirPose) {
    Json animation = slide("snap", 100, true);
    // Both keys now stand at 0. A blend over the time between them would divide by zero.
    animation["timeline"]["key"][1]["@time"] = "0";
    play(animation);
    EXPECT_EQ(image().x(), 0);
    puppet->advanceTime(0.05);
    EXPECT_EQ(image().x(), 0);
}

// 16.67 ms count as 16, and 0.6 of that step adds 10 to make 26. Landing on the length shows 100,
// not 0, and the next millisecond gives 1. Long steps wrap as often as needed: 1 + 1050 leaves 51,
// and 51 - 370 = -319 comes up to 81.
TEST_F(Playback, ALoopCountsWholeMillisecondsAndReportsEveryAdvance) {
    play(slide("idle", 100, true));
    const struct {
        double speed, seconds;
        int clock;
    } steps[] = {{1, 0.01667, 16}, {0.6, 0.01667, 26}, {1, 0.074, 100},
                 {1, 0.001, 1},    {1, 1.05, 51},      {-1, 0.37, 81}};
    for (const auto& step : steps) {
        puppet->setPlaybackSpeed(step.speed);
        puppet->advanceTime(step.seconds);
        EXPECT_EQ(clock(), step.clock);
    }
    puppet->setPlaybackSpeed(0);
    puppet->advanceTime(1);
    // One report for each of the six steps, whether or not it passed the end. The advance at speed
    // 0 adds none.
    EXPECT_EQ(reports, 6);
}

/// Forwards a frame is the last key at or before the clock, backwards the first at or after it, however far
/// the clock moves in one advance. Keys stand every 100 ms, and one more closes the main line at 600.
TEST_F(Playback, TheFrameFollowsTheClockByAKeyOrMany) {
    Json walk = slide("walk", 600, true);
    Json keys = Json::array();
    for (int key = 0; key < 6; ++key) {
        Json& added = keys.emplace_back(walk["mainline"]["key"]);
        added["@id"] = std::to_string(key);
        added["@time"] = std::to_string(100 * key);
    }
    // The single main key of `slide` is replaced by six copies, at 0 to 500.
    walk["mainline"]["key"] = keys;
    play(walk);
    const struct {
        int speed, milliseconds, clock, frame;
    } steps[] = {{1, 50, 50, 0},    {1, 50, 100, 1},   {1, 10, 110, 1}, {1, 300, 410, 4},
                 {1, 100, 510, 5},  {1, 150, 60, 0},   {-1, 10, 50, 1}, {-1, 50, 600, 6},
                 {-1, 100, 500, 5}, {-1, 150, 350, 4}, {-1, 1, 349, 4}, {-1, 249, 100, 1}};
    // Forwards, 510 + 150 wraps to 60, where key 0 is the last one passed. Turning back to 50
    // makes it key 1, the first one ahead of the clock. Going back another 50 reaches 0, which
    // backwards reads as 600 and so as key 6.
    for (const auto& step : steps) {
        puppet->setPlaybackSpeed(step.speed);
        // Half a millisecond over, which the clock drops, keeps rounding out of the steps.
        puppet->advanceTime((step.milliseconds + 0.5 * step.speed) / 1000);
        EXPECT_EQ(std::pair(clock(), puppet->currentFrame()), std::pair(step.clock, step.frame))
            << "after " << step.speed * step.milliseconds << " ms";
    }
}

/// Between two keys the pose is as far from the earlier towards the later as the clock is, measured from
/// the earlier key, whichever way the animation plays; past the last key it holds, even where the loop
/// wraps. The keys stand at 0, 100 and 300 ms, so a blend that counts from 0 shows between the later two.
TEST_F(Playback, APoseBlendsBetweenTheKeysOnEitherSideOfTheClock) {
    // At 150 the clock is a quarter of the way from 100 to 300, so x is 10 + 40 / 4 = 20 and the
    // angle 20 + 80 / 4 = 40. At 350 and at 400 the last key's pose holds, and at 50 x is halfway
    // from 0 to 10.
    play(Json::parse(R"({"@length": "400", "timeline": {"key": [
        {"object": {}},
        {"@time": "100", "object": {"@x": "10", "@angle": "20"}},
        {"@time": "300", "object": {"@x": "50", "@angle": "100"}}]},
        "mainline": {"key": [{"object_ref": {}}, {"@id": "1", "@time": "100", "object_ref": {"@key": "1"}},
                             {"@id": "2", "@time": "300", "object_ref": {"@key": "2"}}]}})"));
    const struct {
        int speed, milliseconds, clock;
        double x, angle;
    } steps[] = {{1, 150, 150, 20, 40}, {1, 50, 200, 30, 60},   {1, 150, 350, 50, 100},
                 {1, 100, 50, 5, 10},   {-1, 50, 400, 50, 100}, {-1, 150, 250, 40, 80},
                 {-1, 50, 200, 30, 60}, {-1, 150, 50, 5, 10}};
    for (const auto& step : steps) {
        puppet->setPlaybackSpeed(step.speed);
        // Half a millisecond over, which the clock drops, keeps rounding out of the steps.
        puppet->advanceTime((step.milliseconds + 0.5 * step.speed) / 1000);
        // A wrong clock stops the test, since the rows after it would all start from the wrong
        // place.
        ASSERT_EQ(clock(), step.clock) << "after " << step.speed * step.milliseconds << " ms";
        EXPECT_NEAR(image().x(), step.x, 1e-9)
            << "at " << clock() << (step.speed > 0 ? " forwards" : " backwards");
        // Documents count degrees counter-clockwise and the display radians clockwise.
        EXPECT_NEAR(image().rotation(), -step.angle * platform::PI / 180, 1e-6) << "at " << clock();
    }
}

TEST_F(Playback, AOneShotReportsOnceAndOnlyPlayRestartsIt) {
    play(slide("blow", 500, false));
    puppet->advanceTime(0.2);
    puppet->pause();
    puppet->advanceTime(0.2);
    puppet->play();
    puppet->advanceTime(0.2);
    // The advance during the pause does not count, and `play` after a pause goes on from 200
    // instead of starting over.
    EXPECT_EQ(std::pair(clock(), reports), std::pair(400, 0));

    puppet->advanceTime(0.2);
    // Choosing the finished animation again does not restart it, so the advance that follows
    // changes nothing and sends no second report.
    puppet->setAnimationByName("blow");
    puppet->advanceTime(0.2);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(image().x(), 500);
    EXPECT_TRUE(puppet->isComplete() && !puppet->isPlaying());
    EXPECT_THROW(puppet->setAnimationByName("dance"), std::runtime_error);

    // After completion, `play` starts again from 0, so 100 ms later x is 100.
    puppet->play();
    puppet->advanceTime(0.1);
    EXPECT_EQ(image().x(), 100);
    puppet->setPlaybackSpeed(-1);
    puppet->advanceTime(0.3);
    // Backwards a one-shot ends at 0: 100 - 300 stops there and counts as a second completion.
    EXPECT_EQ(std::tuple(clock(), puppet->currentFrame(), reports), std::tuple(0, 0, 2));
}

TEST_F(Playback, AOneShotEndsOnTheAdvanceThatReachesItsLength) {
    play(slide("blow", 500, false));
    for (int advance = 1; advance <= 5; ++advance) {
        // Checked before every advance, so that ending one step early fails as well as ending
        // late.
        EXPECT_EQ(std::pair(puppet->isPlaying(), reports), std::pair(true, 0))
            << "before advance " << advance;
        puppet->advanceTime(0.1);
    }
    EXPECT_EQ(std::pair(puppet->isPlaying(), reports), std::pair(false, 1))
        << "a one-shot ends when its clock reaches its length, not after";
    EXPECT_EQ(image().x(), 500);
}

TEST_F(Playback, CommandsWaitUntilDocumentAndTexturesAreReady) {
    const auto data = std::make_shared<ScmlData>("late");
    const auto textures = std::make_shared<TexturePack>("late", atlas);
    std::string playingWhenReady;
    // The callback reads `puppet`, so it may only run after the constructor has returned and the
    // pointer is set.
    puppet = std::make_shared<RigletMC>(data, [&] {
        playingWhenReady = puppet->isPlaying() ? puppet->currentAnimation()->name() : "nothing";
    });
    // Neither half has any content yet, so the commands below can only be remembered.
    puppet->init(textures);
    puppet->setAnimationByName("second", false);
    puppet->play();
    puppet->advanceTime(0.05);

    ScmlParser::parseScml(*data, document({slide("first", 100, true), slide("second", 100, true)}));
    // The document alone is not enough: the puppet refuses until the textures are there too.
    EXPECT_THROW(puppet->numFrames(), std::logic_error);
    textures->createTexturePack(*data);
    // The remembered commands take effect before the callback runs, so it already sees "second"
    // playing.
    EXPECT_EQ(playingWhenReady, "second");
    // The 50 ms advanced before the puppet was ready are not made up for.
    EXPECT_EQ(clock(), 0);
}

} // namespace
} // namespace animation
