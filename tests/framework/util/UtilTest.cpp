/*
 * Checks time and number formatting, rounding, weighted choice and the encrypted envelope. The
 * first tests call plain functions on tables of cases. Those for locale formatting and envelopes
 * run on the core fixture and call its start first.
 */
#include "framework/util/Util.h"
#include "framework/CoreFixture.h"
#include "framework/util/WeightedObject.h"
#include "platform/data/Base64.h"

#include <gmock/gmock.h>

namespace framework {
namespace {

TEST(UtilTest, TimesShowHoursOnlyOnceThereAreAny) {
    // Milliseconds are cut down to whole seconds, so 59999 stays at 59. Hours are neither padded
    // nor wrapped into days: 3.6e9 / 3600000 = 1000. Negative and NaN inputs show as zero.
    const std::pair<double, const char*> cases[] = {
        {0, "00:00"},         {59999, "00:59"},      {65000, "01:05"}, {3600000, "1:00:00"},
        {3725000, "1:02:05"}, {3.6e9, "1000:00:00"}, {-5000, "00:00"}, {NAN, "00:00"}};
    for (const auto& [milliseconds, text] : cases) {
        EXPECT_EQ(formatTime(milliseconds), text);
    }
}

TEST(UtilTest, RoundingUpSaturates) {
    // 251 goes up to the next multiple, 500, while 250 stays. A result too big for an int becomes
    // INT32_MAX, though that is no multiple of 250.
    const std::pair<double, int> cases[] = {{0, 0}, {250, 250}, {251, 500}, {1e12, INT32_MAX}, {NAN, 0}};
    for (const auto& [value, rounded] : cases) {
        EXPECT_EQ(roundUpNearest(value, 250), rounded);
    }
}

TEST(UtilTest, AWeightedChoiceScansFromTheLastEntryAndSkipsThoseWithoutWeight) {
    Distribution<char> letters{{'a', 1}, {'b', 1}, {'c', 2}, {'d', 0}};
    normalizeDistribution(letters);
    EXPECT_EQ(letters[2].weight, 0.5);
    // The weights become 0.25, 0.25, 0.5 and 0. From the end, 'd' is passed over even for a draw
    // of 0, 'c' takes draws up to and including 0.5, 'b' those up to 0.75, and 'a' the rest.
    const std::pair<double, char> cases[] = {{0, 'c'}, {0.5, 'c'}, {0.51, 'b'}, {0.75, 'b'}, {0.999, 'a'}};
    for (const auto& [draw, letter] : cases) {
        EXPECT_THAT(getValueFromDistribution(letters, draw), testing::Pointee(letter));
    }
    EXPECT_EQ(getValueFromDistribution(Distribution<char>{{'a', 0}}, 0), nullptr);
}

using EnvelopeTest = CoreFixture;

TEST_F(EnvelopeTest, NumbersFollowTheDevicesLocaleWithOneFractionDigitUnlessWhole) {
    start("");
    EXPECT_EQ(formatInt(1234567), "1,234,567");
    EXPECT_EQ(formatInt(-1234), "-1,234");
    EXPECT_EQ(formatNumber(1234.5), "1,234.5");
    EXPECT_EQ(formatNumber(7, 2), "7.00");
    std::string reused = "old text";
    formatIntInto(reused, 12000);
    EXPECT_EQ(reused, "12,000");
}

TEST_F(EnvelopeTest, EachEnvelopeHasAFreshVectorAndOpensToTheSameBytes) {
    start("");
    const platform::Bytes plain = platform::toBytes("a digest of the save");
    constexpr std::string_view KEY = "0123456789abcdef0123456789abcdef";
    std::vector<std::string> envelopes;
    for (int i = 0; i < 3; ++i) {
        envelopes.push_back(encryptBlowfishSimple(plain, KEY));
        EXPECT_EQ(decryptBlowfishSimple(envelopes.back(), KEY), plain);
    }
    for (std::size_t i = 1; i < envelopes.size(); ++i) {
        // The vector is the first 8 bytes of the decoded envelope, ahead of the ciphertext.
        const auto vector = [](const std::string& envelope) {
            const platform::Bytes bytes = *platform::base64::decode(envelope);
            return platform::Bytes(bytes.begin(), bytes.begin() + 8);
        };
        EXPECT_NE(vector(envelopes[i]), vector(envelopes[i - 1]))
            << "each envelope draws its own initialisation vector";
    }
}

} // namespace
} // namespace framework
