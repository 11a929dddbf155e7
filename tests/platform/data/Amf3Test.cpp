/*
 * Checks the AMF3 reader and writer against exact bytes, then the reader against malformed input.
 * Expected values are written as JSON text and compared with what the bytes decode to. Hostile
 * input must end in a DataError that names the source and the fault, and limits on depth and size
 * must hold through references too, since a few bytes can stand for a huge value.
 */
#include "platform/data/Amf3.h"

#include "platform/data/DataErrors.h"

#include <nlohmann/json.hpp>

#include <random>

namespace platform {
namespace {

/// An array of arrays, each holding `copies` references to the one before it.
Bytes referenceChain(std::uint8_t links, std::uint8_t copies) {
    // The low bit marks a value written in place; without it the rest is a reference. Counts and
    // reference indices here must stay below 64, so that each fits the one-byte form.
    const auto header = [](int count) { return static_cast<std::uint8_t>(count << 1 | 1); };
    Bytes bytes{9, header(links), 1, 9, 3, 1, 9, 3, 1, 9, 1, 1};
    // The outer array is object 0 and the first link takes 1 to 3, so each later link n is object
    // n + 2. References add no object.
    for (int link = 1, previous = 1; link < links; previous = ++link + 2) {
        bytes.insert(bytes.end(), {9, header(copies), 1});
        for (int copy = 0; copy < copies; ++copy)
            bytes.insert(bytes.end(), {9, static_cast<std::uint8_t>(previous << 1)});
    }
    return bytes;
}

TEST(Amf3, ReadsAndWritesTheWireFormat) {
    // Integers have 29 bits, so 268435455 is the largest and the next number is written as a
    // double. In the last case 0x13 defines a layout with one key, 1 reuses that layout, and 2
    // refers to object 1, because the third value equals the first.
    const std::pair<const char*, Bytes> cases[] = {
        {"[null, false, true]", {9, 7, 1, 1, 2, 3}},
        {"127", {4, 0x7F}},
        {"128", {4, 0x81, 0x00}},
        {"16384", {4, 0x81, 0x80, 0x00}},
        {"2097152", {4, 0x80, 0xC0, 0x80, 0x00}},
        {"268435455", {4, 0xBF, 0xFF, 0xFF, 0xFF}},
        {"-1", {4, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"268435456", {5, 0x41, 0xB0, 0, 0, 0, 0, 0, 0}},
        {"-1.5", {5, 0xBF, 0xF8, 0, 0, 0, 0, 0, 0}},
        {R"(["", "é", "é"])", {9, 7, 1, 6, 1, 6, 5, 0xC3, 0xA9, 6, 0}},
        {R"([{"a": 1}, {"a": 2}, {"a": 1}])", {9, 7, 1, 10, 0x13, 1, 3, 'a', 4, 1, 10, 1, 4, 2, 10, 2}},
    };
    for (const auto& [text, bytes] : cases) {
        EXPECT_EQ(amf3::decode(bytes), Json::parse(text));
        EXPECT_EQ(amf3::encode(Json::parse(text)), bytes) << text;
    }
}

TEST(Amf3, ReadsDynamicObjectsAndMixedArrays) {
    // The 0 after the inner array's count refers to the string "a", already read as a key. The
    // array's unnamed entry comes out under the key "0".
    EXPECT_EQ(amf3::decode(Bytes{10, 0x0B, 1, 3, 'a', 9, 3, 0, 4, 7, 1, 3, 1}),
              Json::parse(R"({"a": {"a": 7, "0": true}})"));
}

TEST(Amf3, RefusesHostileInputSayingWhatAndWhere) {
    Bytes deep;
    for (int level = 0; level < 100'000; ++level)
        deep.insert(deep.end(), {9, 3, 1});
    // The bytes nest at most four arrays deep, but following the references gives 65 levels: the
    // outer array, the added entry and 63 below it.
    Bytes deepByReference = referenceChain(61, 1);
    deepByReference[1] += 2; // One more entry, which holds the last link one level further down.
    deepByReference.insert(deepByReference.end(), {9, 3, 1, 9, 63 << 1});

    // The last case is little more than a kilobyte, yet written out it would hold 60^9 copies of
    // the first link.
    const std::pair<const char*, Bytes> cases[] = {
        {"truncated", {}},
        {"truncated", {9, 0xFF, 0xFF, 0xFF, 0xFF, 1}},
        {"truncated", {6, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"byte 5: cyclic", {9, 3, 1, 9, 0}},
        {"reference to nothing", {6, 2}},
        {"reference to nothing", {10, 5}},
        {"repeated key", {10, 0x23, 1, 3, 'a', 0, 1, 1}},
        {"not UTF-8", {6, 3, 0xFF}},
        {"unsupported type", {17}},
        {"left over", {1, 1}},
        {"too deeply", deep},
        {"too deeply", deepByReference},
        {"too large", referenceChain(10, 60)},
    };
    for (const auto& hostile : cases)
        EXPECT_THAT([&] { amf3::decode(hostile.second, "dat05"); }, failsWith("dat05", hostile.first));
}

TEST(Amf3, DamagedDocumentsDecodeOrFailCleanly) {
    const Json original = Json::parse(R"({"": {}, "a": [[1], [1], {"b": 0.5}, {"b": "a"}], "c": [[1], []]})");
    const Bytes bytes = amf3::encode(original);
    ASSERT_EQ(amf3::decode(bytes), original);
    // The fixed seed makes each run damage the same bytes. Values below 24 hit type markers and
    // small counts often. A damaged document may still decode to something else, but any exception
    // other than DataError fails the test.
    std::mt19937 random(1);
    for (int round = 0; round < 3000; ++round) {
        Bytes damaged = bytes;
        damaged[random() % bytes.size()] = static_cast<std::uint8_t>(random() % 24);
        try {
            amf3::decode(damaged);
        } catch (const DataError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr("byte"));
        }
    }
}

} // namespace
} // namespace platform
