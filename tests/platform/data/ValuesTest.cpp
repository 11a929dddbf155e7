/*
 * Checks the tolerant readers of loosely typed data next to the strict ones. Record turns odd or
 * missing values into the caller's fallback, and the formatter and the UTF-8 decoder also carry on
 * past what they can't use. The XML parser instead throws an error that names its source.
 */
#include "platform/data/DataErrors.h"
#include "platform/data/Format.h"
#include "platform/data/Record.h"
#include "platform/data/Utf8.h"
#include "platform/data/Xml.h"

#include <nlohmann/json.hpp>

#include <climits>

namespace platform {
namespace {

using testing::ElementsAre;

TEST(Record, ReadsEveryKindOfValueTolerantly) {
    // The fallbacks "?" and -7 match no value in the table, so they show when a reader gave up.
    // Integers are cut towards zero and held within the range of int. Text counts as a number only
    // if all of it is one, so "12 floors" falls back. The text "0" is truthy, unlike the number 0.
    const struct {
        const char* json;
        const char* text;
        int integer;
        double number;
        bool isOne;
        bool isTruthy;
    } cases[] = {
        {"null", "?", -7, -7, false, false},
        {"true", "?", -7, -7, true, true},
        {"false", "?", -7, -7, false, false},
        {"0", "0", 0, 0, false, false},
        {"-2.75", "-2.75", -2, -2.75, false, true},
        {"1e30", "1e+30", INT_MAX, 1e30, false, true},
        {"-5000000000", "-5000000000", INT_MIN, -5e9, false, true},
        {R"("0")", "0", 0, 0, false, true},
        {R"("1")", "1", 1, 1, true, true},
        {R"("")", "", -7, -7, false, false},
        {R"("12 floors")", "12 floors", -7, -7, false, true},
        {R"("nan")", "nan", -7, -7, false, true},
        {"[1]", "?", -7, -7, false, true},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.json);
        const Json json = Json::parse(expected.json);
        const Record record = json;
        EXPECT_EQ(record.text("?"), expected.text);
        EXPECT_EQ(record.integer(-7), expected.integer);
        EXPECT_EQ(record.number(-7), expected.number);
        EXPECT_EQ(record.isOne(), expected.isOne);
        EXPECT_EQ(record.isTruthy(), expected.isTruthy);
        // Looking up a key or index in a value that lacks it gives an absent record, so lookups
        // chain without checks.
        EXPECT_FALSE(record["a"][3]["b"].exists());
    }
}

TEST(Record, ListsMayBeLoneValuesOrJsonText) {
    // A lone object reads as a list of one, and text holding a JSON array as that array. Text that
    // doesn't parse gives an empty list.
    const Json json =
        Json::parse(R"({"list": [1, "2"], "lone": {"id": 4}, "text": "[3, 4.5]", "bad": "[3,"})");
    const Record record = json;
    EXPECT_THAT(record["list"].integers(), ElementsAre(1, 2));
    EXPECT_THAT(record["text"].numbers(), ElementsAre(3, 4.5));
    EXPECT_THAT(record["bad"].integers(), ElementsAre());
    EXPECT_TRUE(record["missing"].items().empty());
    ASSERT_EQ(record["lone"].items().size(), 1u);
    EXPECT_EQ(record["lone"].items()[0]["id"].integer(), 4);
}

TEST(Format, FillsPlaceholdersAndLeavesEveryOtherPercentSign) {
    EXPECT_EQ(format("%s%s%", "+", 25), "+25%");
    // Inserted text is not scanned again, so its own "%s" stays, and a placeholder with no
    // argument left becomes empty.
    EXPECT_EQ(format("%s, %s and %s.", 0.1 + 0.2, std::string("%s")), "0.3, %s and .");
    EXPECT_EQ(format("%n %d %time% 100%%", 1), "%n %d %time% 100%%");

    // The result is shorter than the 64 characters already there, so it must be written into the
    // same storage.
    std::string reused(64, 'x');
    const char* memory = reused.data();
    formatInto(reused, "Wave %s of the whole night", 3);
    EXPECT_EQ(reused, "Wave 3 of the whole night");
    EXPECT_EQ(reused.data(), memory);
}

TEST(Utf8, DecodesAndRecoversFromMalformedSequences) {
    EXPECT_EQ(utf8::decode("añ€𝄞"), U"añ€𝄞");
    // The first two bytes begin a three-byte sequence that 'z' breaks off. Each becomes its own
    // replacement character, and 'z' is kept.
    EXPECT_EQ(utf8::decode("\xE2\x82z"), U"\uFFFD\uFFFDz");
    // A replacement character that was really in the text is valid, so finding one after decoding
    // does not prove an error.
    EXPECT_TRUE(utf8::isValid("\uFFFD"));
    // In turn: a stray continuation byte, a cut sequence, an overlong form, a surrogate, a code
    // point above U+10FFFF, and a byte that UTF-8 never uses.
    for (const char* bad : {"\x80", "\xC3", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"})
        EXPECT_FALSE(utf8::isValid(bad));
}

TEST(Xml, ErrorsNameTheFileAndLine) {
    EXPECT_THAT([] { parseXml(asBytes("<a>\n<b>\n</a>"), "audio.xml"); }, failsWith("audio.xml, line 3"));
    // The 200 nested elements are well formed, so only the depth limit can refuse them.
    std::string deep;
    for (int level = 0; level < 200; ++level)
        deep = "<a>" + deep + "</a>";
    EXPECT_THAT([&] { parseXml(asBytes(deep), "deep.xml"); }, failsWith("too deeply"));
}

} // namespace
} // namespace platform
