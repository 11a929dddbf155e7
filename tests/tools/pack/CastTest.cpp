/*
 * Checks how the written sources of a character become the game's record of it and its skeletal
 * animations. `sources` is a small but complete cast that a test may change first; expand() writes
 * it to a scratch folder beside a drawn sheet, and runs expandCast() on that folder. The tests
 * then read the record directly, or reach the animation document through root() and animation().
 * Nearly all expected numbers can be worked out from the figures in `sources`.
 */
#include "pack/characters/Cast.h"
#include "pack/support/Files.h"

#include <gmock/gmock.h>

#include <cmath>

namespace tools::pack {
namespace {

using nlohmann::json;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// A cast of one, whose sources a test may change before it expands them.
class CastTest : public testing::Test {
protected:
    // Writes one file for each key, so "rigs/child" lands in a subfolder. Every call writes all of
    // them again over the earlier ones, which lets one test expand several states of `sources`.
    Cast expand() const {
        for (const auto& file : sources.items())
            writeFile(folder_ / "content/characters" / (file.key() + ".json"),
                      platform::asBytes(file.value().dump()));
        std::string sheet = "<svg>";
        // Each part's viewBox puts its origin 10 of 40 units from the left and 30 of 50 from the
        // top, which decides the pivots expected below.
        for (const char* part : {"head", "torso", "arm", "hand", "thigh", "shin", "foot", "flash"})
            sheet += std::string("<svg id='bob_") + part + "' viewBox='-10 -30 40 50'/>";
        writeFile(folder_ / "content/art/atlas1/characters/bob.svg", platform::asBytes(sheet + "</svg>"));
        return expandCast(folder_ / "content");
    }

    /// The entry of `list` whose "@name" is `name`.
    static json named(const json& list, const std::string& name) {
        for (const json& entry : list)
            if (entry.at("@name") == name)
                return entry;
        // Stops the test with the name that was sought, rather than letting it go on with a null.
        throw std::runtime_error(name + " is missing");
    }

    // The "character7" comes from the id in `sources`. Each call expands everything again, so a
    // test that looks at several parts of an animation keeps the result.
    json root() const { return expand().documents.at("character7").at("spriter_data"); }
    json animation(const std::string& name) const { return named(root()["entity"]["animation"], name); }

    // The child's "hit" sets only the hips, and the flash of the parent's "hit" stays in force
    // beside it. The keys of a clip are in milliseconds at tempo 1.
    json sources = json::parse(R"({
        "cast": {"bob": {"id": 7, "rig": "child", "build": "plain", "tempo": 2}},
        "combat": {"bob": {"health": 50, "regen": 0, "damage": 10, "seconds": 2, "coins": 3, "pool": 4}},
        "builds": {"plain": {"leg": 25, "ankle": 12, "hip": 10, "arm": 27,
                             "neck": [0, 50], "shoulder": [0, 40], "offShoulder": [0, 40]}},
        "rigs/child": {"extends": "parent", "poses": {"hit": {"hips": [12, -20, -30]}}},
        "rigs/parent": {
            "behavior": 1, "land-impact": 0, "hit-objects": 1, "death-objects": 1, "coin-objects": 1,
            "displacement": [{"x": -5, "y": 0}, {"x": 0, "y": 0}, {"x": -5, "y": 0}],
            "attackSounds": [], "deathSounds": [],
            "attacks": [[{"clip": "strike", "weight": 3}, {"clip": "strike", "weight": 1, "power": 2}]],
            "deaths": [[{"clip": "die", "weight": 1}]],
            "poses": {"ready": {}, "hit": {"from": "ready", "flash": [0, 1, 1]},
                      "left": {"looseHead": [0, 90, 170]}, "right": {"looseHead": [30, 10, 200]}},
            "clips": {
                "idle": {"triggers": [0], "state": 1, "loops": true, "keys": [[0, "ready"], [800, "ready"]]},
                "strike": {"triggers": [20], "state": 5, "then": "idle",
                           "keys": [[0, "ready"], [300, "hit", "EVENT_ATTACK"], [600, "ready"]]},
                "die": {"triggers": [4], "state": 8,
                        "keys": [[0, "left"], [100, "right", "EVENT_DIE"], [200, "left"]]}}}})");

private:
    ScratchFolder folder_;
};

// Attributes are strings, and one that is left out counts as 0.
double number(const json& attributes, const char* name) {
    return std::stod(attributes.value(name, "0"));
}

TEST_F(CastTest, RecordFollowsTheRigAtTheCharactersTempo) {
    const json record = expand().records.at(0);

    // The blow is keyed at 300 ms, which tempo 2 halves to 0.15 s. Objects of this json type keep
    // their keys sorted, so the clips come as die, idle, strike, and the event of strike is the
    // second.
    EXPECT_EQ(record["animation-events"][1],
              json::parse(R"({"animation": "strike", "time": 0.15, "type": "EVENT_ATTACK"})"));
    // The clip named by "then" follows in the same sequence, with its own state.
    EXPECT_EQ(record["animation-sequences"][2]["sequence"],
              json::parse(R"([{"state": 5, "animation": "strike"}, {"state": 1, "animation": "idle"}])"));
    // Three blows of 8 and one of 16 average the table's 10.
    EXPECT_EQ(record["attacks"][0]["attacks"][0]["damage"], 8);
    // The power of 2 doubles the blow. The weighted mean power is (3 * 1 + 1 * 2) / 4 = 1.25, so a
    // plain blow is 10 / 1.25 = 8.
    EXPECT_EQ(record["attacks"][0]["attacks"][1]["damage"], 16);
    // The neck is 60 + 50 up, the head 30 more; only the burst's anchor takes the displacement.
    EXPECT_EQ(record["hit-positions"][0], json::parse(R"({"state": 1, "x": -5, "y": -110})"));
    EXPECT_EQ(record["lifebar-positions"][0], json::parse(R"({"state": 1, "x": 0, "y": -154})"));
}

TEST_F(CastTest, FootStaysPlantedWhileTheHipsLunge) {
    const json timelines = animation("strike")["timeline"];
    double x = 0;
    double y = 0;
    double angle = 0;
    // Walks from the hips to the foot, since each key is relative to its parent. The offset is
    // turned by the angle gathered so far, and only then is the joint's own angle added; the other
    // order would swing each bone about the wrong end. The foot is an image at the end of the
    // chain, hence "object".
    for (const std::string name : {"hips", "near hip", "near knee", "near foot"}) {
        const json local = named(timelines, name)["key"].at(1).at(name == "near foot" ? "object" : "bone");
        const double radians = angle * M_PI / 180;
        x += number(local, "@x") * std::cos(radians) - number(local, "@y") * std::sin(radians);
        y += number(local, "@x") * std::sin(radians) + number(local, "@y") * std::cos(radians);
        angle += number(local, "@angle");
    }
    // The hips stand at 60 and the pose lowers them by 20. Here y points up, unlike in the record.
    EXPECT_EQ(named(timelines, "hips")["key"][1]["bone"]["@y"], "40");
    // The foot is still 10 to the side, the build's "hip", and 12 above the ground, its "ankle".
    // The tolerance leaves room for rounding in the written numbers.
    EXPECT_NEAR(x, -10, 0.2);
    EXPECT_NEAR(y, 12, 0.2);
    // The angles may add up to a whole turn, such as 359.9, which remainder() brings to -0.1.
    EXPECT_NEAR(std::remainder(angle, 360), 0, 0.2);
}

TEST_F(CastTest, ImagesPivotOnTheirJointAndFlashesShowOnlyOnTheirKey) {
    const json head = named(root()["folder"]["file"], "bob_head.png");
    // The pivot is a share of the image: 10 / 40 across, and (50 - 30) / 50 up from the bottom
    // edge.
    EXPECT_EQ(head["@pivot_x"], "0.25");
    EXPECT_EQ(head["@pivot_y"], "0.4");

    const json keys = animation("strike")["mainline"]["key"];
    // The middle key is the "hit" pose, whose flash is one image more than in "ready". It must be
    // gone again at the next key.
    EXPECT_EQ(keys[1]["object_ref"].size(), keys[0]["object_ref"].size() + 1);
    EXPECT_EQ(keys[2]["object_ref"].size(), keys[0]["object_ref"].size());
}

TEST_F(CastTest, LooseHeadTurnsTheShortWayAcrossTheHalfTurn) {
    const json keys = named(animation("die")["timeline"], "neck")["key"];
    // The pose says 200 degrees, written as 200 - 360 = -160.
    EXPECT_EQ(keys[1]["bone"], json::parse(R"({"@x": "30", "@y": "10", "@angle": "-160"})"));
    // A key's spin is the direction of the turn to the next key, and 1 when left out. From 170 to
    // 200 the head turns 30 forwards, then 30 back; by the bare numbers 170 and -160 it would go
    // 330 the other way.
    EXPECT_EQ(keys[0].value("@spin", "1"), "1");
    EXPECT_EQ(keys[1].value("@spin", "1"), "-1");
}

TEST_F(CastTest, BadSourceIsRefusedWithItsFileAndTheReason) {
    const struct {
        const char* change;
        const char* file;
        const char* reason;
    } cases[] = {
        {R"({"combat": {"bob": null}})", "combat.json", "no row named \"bob\""},
        {R"({"combat": {"bob": {"pool": 0}}})", "combat.json", "above 0"},
        {R"({"cast": {"bob": {"rig": "nobody"}}})", "nobody.json", "cannot be read"},
        {R"({"cast": {"bob": {"shared": {"trail": "smear"}}}})", "cast.json", "no image named \"smear\""},
        {R"({"rigs/parent": {"extends": "child"}})", ".json", "extends itself"},
        {R"({"rigs/child": {"poses": {"ready": {"from": "hit"}}}})", "child.json", "starts from itself"},
        {R"({"rigs/child": {"poses": {"hit": {"hips": [1]}}}})", "child.json", "\"hips\" takes 3 values"},
        {R"({"rigs/child": {"poses": {"hit": {"tail": 1}}}})", "child.json", "no channel named \"tail\""},
        {R"({"rigs/child": {"clips": {"die": {"triggers": [20]}}}})", "child.json", "used twice"},
        {R"({"rigs/child": {"clips": {"strike": {"then": "die"}}}})", "child.json", "a clip that loops"},
        {R"({"rigs/child": {"clips": {"die": {"keys": [[0, "left"], [0, "right"]]}}}})", "child.json",
         "rise in time"},
        {R"({"rigs/child": {"clips": {"die": {"keys": [[0, "left"], [90, "right"]]}}}})", "cast.json",
         "\"die\" has no EVENT_DIE"},
    };
    const json sound = sources;
    for (const auto& bad : cases) {
        sources = sound;
        // A merge patch changes only what it names: null removes a row, and an array such as
        // "keys" is replaced as a whole. Starting from `sound` each time leaves one mistake per
        // case.
        sources.merge_patch(json::parse(bad.change));
        EXPECT_THAT([&] { expand(); },
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(bad.file), HasSubstr(bad.reason))))
            << bad.change;
    }
}

} // namespace
} // namespace tools::pack
