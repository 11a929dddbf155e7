/*
 * Checks how documents are parsed, how texture packs are built from them and how the registry
 * joins the two. Most parser tests start from the valid document of `walk` and change a copy, so a
 * failure points to the one value that was changed.
 */
#include "animation/TestPuppet.h"
#include "platform/data/DataError.h"

#include <gmock/gmock.h>

namespace animation {
namespace {

using platform::Json;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StrEq;
using testing::ThrowsMessage;

// Timeline 0 has three object keys, timeline 1 a lone object key and timeline 2 a lone bone key.
// The main line shows timeline 0 from the start and timeline 1 from 800. Lone children stand as
// plain objects instead of lists, and `@looping`, the first `@time` and most transform values are
// left out to exercise the defaults.
Json walk() {
    return TestPuppet::document(Json::parse(R"({"@name": "walk", "@length": "1000.9", "timeline": [
        {"@id": "0", "key": [{"object": {}}, {"@time": "400", "object": {"@a": "0.5"}},
                             {"@time": "800", "object": {"@a": "0.5", "@pivot_x": "1"}}]},
        {"@id": "1", "key": {"object": {"@file": "1"}}},
        {"@id": "2", "key": {"bone": {}}}],
        "mainline": {"key": [
            {"@id": "0", "bone_ref": {"@timeline": "2"}, "object_ref": {"@timeline": "0", "@parent": "0"}},
            {"@id": "1", "@time": "800", "object_ref": {"@timeline": "1"}}]}})"));
}

TEST(ScmlParser, ReadsLoneChildrenAndDefaultsAndClosesTheMainLine) {
    const auto data = TestPuppet::parse(walk());
    const AnimationData& animation = data->animationDatas().at(0);
    EXPECT_TRUE(animation.loop);

    const std::vector<Key>& keys = animation.timelines[0].keys;
    EXPECT_EQ(keys[0].originalTransform, Transform());
    EXPECT_EQ(keys[0].spin, 1);
    // Alpha goes from 1 to 0.5 between the first two keys while the pivot stays. Between the last
    // two, alpha stays at 0.5 and only the pivot changes.
    EXPECT_TRUE(keys[0].nextPropsDirty && !keys[0].nextPivotDirty);
    EXPECT_TRUE(!keys[2].prevPropsDirty && keys[2].prevPivotDirty);
    EXPECT_EQ(keys[1].prev(), &keys[0]);
    EXPECT_EQ(keys[1].next(), &keys[2]);
    // The keys do not link round from last to first, although the animation loops.
    EXPECT_EQ(keys[0].prev(), nullptr);
    EXPECT_EQ(keys[2].next(), nullptr);

    // The document has two main keys; the third is the closing one.
    ASSERT_EQ(animation.mainKeys.size(), 3u);
    // Each key lists the object timelines it does not show. The closing key shows what the key at
    // 800 does, so it removes timeline 0. The bone's timeline 2 is in neither list.
    EXPECT_THAT(animation.mainKeys[0].timelineIDsToRemove, ElementsAre(1));
    EXPECT_THAT(animation.mainKeys[2].timelineIDsToRemove, ElementsAre(0));
    // The length of 1000.9 is cut to whole milliseconds, not rounded.
    EXPECT_EQ(animation.mainKeys[2].time, 1000);
}

// A closing key takes the id after the last one, here 2 after 1. Only a missing attribute or the
// exact text "true" loops, so "TRUE" does not.
TEST(ScmlParser, OnlyTheTextTrueLoopsAndAKeyClosesTheMainLineAtTheLength) {
    const struct {
        const char* looping;
        const char* length;
        bool loops;
        int closingId, closingTime;
    } cases[] = {
        {nullptr, "1000", true, 2, 1000},
        {"true", "1000", true, 2, 1000},
        {"false", "1000", false, 2, 1000},
        {"TRUE", "1000", false, 2, 1000},
        {"yes", "1000", false, 2, 1000},
        // The last key already stands at the end: nothing is added.
        {"true", "800", true, 1, 800},
    };
    for (const auto& animation : cases) {
        Json document = walk();
        Json& element = document["spriter_data"]["entity"]["animation"];
        element["@length"] = animation.length;
        // A null leaves the attribute out, which is a case of its own.
        if (animation.looping)
            element["@looping"] = animation.looping;
        const auto data = TestPuppet::parse(document);
        const AnimationData& read = data->animationDatas().at(0);
        EXPECT_EQ(read.loop, animation.loops)
            << "looping " << (animation.looping ? animation.looping : "absent");
        EXPECT_EQ(std::pair(read.mainKeys.back().id, read.mainKeys.back().time),
                  std::pair(animation.closingId, animation.closingTime))
            << "the main line ends with a key at the length " << animation.length;
    }
}

// Each row spoils one value of a valid document. The key 99999999999 does not fit an int and is
// reported as 2147483647, the largest one, rather than wrapping round to a key that might exist.
TEST(ScmlParser, RefusesWhatCouldNotBePlayed) {
    const struct {
        const char* path;
        Json value;
        const char* fault;
    } cases[] = {
        {"", Json::array(), "no animation"},
        {"/@length", "0", "loops but has no length"},
        {"/timeline/1/@id", "7", "timeline's id"},
        {"/timeline/1/key", Json::array(), "no keys"},
        {"/timeline/1/key", Json::object(), "neither an object nor a bone"},
        {"/timeline/1/key/object/@folder", "1", "folder 1 does not exist"},
        {"/timeline/1/key/object/@file", "-1", "file -1 does not exist"},
        {"/mainline", nullptr, "no main-line key"},
        {"/mainline/key/0/@time", "5", "from time 0"},
        {"/mainline/key/1/@time", "-5", "forwards"},
        {"/mainline/key/1/@id", "0", "main-line key's id"},
        {"/mainline/key/1/object_ref", nullptr, "shows no object"},
        {"/mainline/key/1/object_ref/@timeline", "3", "timeline 3 does not exist"},
        {"/mainline/key/1/object_ref/@timeline", "2", "names a bone"},
        {"/mainline/key/1/object_ref/@key", "99999999999", "key 2147483647 does not exist"},
        {"/mainline/key/0/bone_ref/@parent", "0", "parent 0 does not exist"},
    };
    for (const auto& broken : cases) {
        Json document = walk();
        // An empty path replaces the whole animation. Indexing by pointer creates members that
        // `walk` lacks, such as `@folder` or `@parent`, and a null stands for an element that is
        // absent.
        document[Json::json_pointer(std::string("/spriter_data/entity/animation") + broken.path)] =
            broken.value;
        // The message must name the document as well as the fault, so that a broken file can be
        // found.
        EXPECT_THAT([&] { TestPuppet::parse(document, "ghoul"); },
                    ThrowsMessage<platform::DataError>(AllOf(HasSubstr("ghoul"), HasSubstr(broken.fault))));
    }
}

TEST(TexturePack, NamesTheMissingRegionAndStaysUnready) {
    const TestPuppet puppet;
    Json document = walk();
    // The atlas has no region called "leg", and the message has to list those it does have.
    document["spriter_data"]["folder"]["file"][1]["@name"] = "leg";
    TexturePack pack("puppet", puppet.atlas);
    EXPECT_THAT([&] { pack.createTexturePack(*TestPuppet::parse(document)); },
                ThrowsMessage<std::runtime_error>(
                    AllOf(HasSubstr("Texture leg did not exist"), HasSubstr("are: body/arm,head.old."))));
    EXPECT_FALSE(pack.isReady());
}

TEST(RigletMCFactory, KeepsNamesUniqueAndNeedsBothHalves) {
    const TestPuppet puppet;
    RigletMCFactory registry;
    registry.addScmlData(TestPuppet::parse(walk(), "a"));
    registry.addScmlData(TestPuppet::parse(walk(), "b"));
    // Only "b" gets a texture pack, which leaves "a" as a document without its other half.
    registry.addTexturePack(puppet.pack(*registry.getScmlData("b")));

    const auto fails = [](const char* message) { return ThrowsMessage<std::runtime_error>(StrEq(message)); };
    EXPECT_THAT([&] { registry.addScmlData(TestPuppet::parse(walk(), "a")); },
                fails("Cannot add ScmlData \"a\". A ScmlData by that name already exists."));
    // "c" has neither half, and the document is the one reported.
    EXPECT_THAT([&] { registry.generateInstance("c"); }, fails("SCMLData c did not exist."));
    // Without a pack name, the document's own name is used to look for the pack.
    EXPECT_THAT([&] { registry.generateInstance("a"); }, fails("TexturePack \"a\" did not exist."));
    EXPECT_THAT(registry.getScmlDataNames(), ElementsAre("a", "b"));
    EXPECT_THAT(registry.getTexturePackNames(), ElementsAre("b"));
    // The third argument names the pack, so "a" can be played with the textures of "b".
    EXPECT_EQ(registry.generateInstance("a", {}, "b")->texturePack()->name(), "b");
}

} // namespace
} // namespace animation
