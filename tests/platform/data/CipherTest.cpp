/*
 * Checks hashing, Base64, Blowfish in CBC mode, the envelope built from them, and UUID text. The
 * first tests compare with published vectors. The padding test decrypts single blocks made for the
 * purpose, and the envelope test rebuilds the expected bytes from the Base64, hex and Blowfish
 * functions tested before it.
 */
#include "platform/data/Base64.h"
#include "platform/data/DataErrors.h"
#include "platform/data/Envelope.h"
#include "platform/data/Hex.h"
#include "platform/data/Sha256.h"
#include "platform/data/Uuid.h"

namespace platform {
namespace {

constexpr blowfish::Iv IV{0xFE, 0xDC, 0xBA, 0x98, 0x76, 0x54, 0x32, 0x10};
// Used as its 32 characters, not as the 16 bytes that its hex digits would spell.
constexpr std::string_view KEY = "00112233445566778899aabbccddeeff";

TEST(Sha256, MatchesTheFipsVectors) {
    EXPECT_EQ(sha256Hex({}), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(sha256Hex(asBytes("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(Base64, MatchesRfc4648AndRefusesOtherText) {
    for (const auto& [plain, coded] :
         {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}}) {
        EXPECT_EQ(base64::encode(asBytes(plain)), coded);
        EXPECT_EQ(base64::decode(coded), toBytes(plain));
    }
    // In turn: padding cut short, a lone character, a character outside the alphabet, and data
    // after the padding.
    for (const char* text : {"Zg=", "Z", "Zm9v!", "Zg==Zg=="})
        EXPECT_FALSE(base64::decode(text)) << text;
}

TEST(Base64, RefusesATextLongerThanItsBoundThoughItSkipsWhiteSpace) {
    std::string text(base64::MAX_TEXT_BYTES, 'A');
    EXPECT_EQ(base64::decode(text).value_or(Bytes()).size(), base64::MAX_TEXT_BYTES / 4 * 3);
    // White space is skipped in decoding but still counts towards the bound, so one space is
    // enough to refuse the text.
    text.push_back(' ');
    EXPECT_FALSE(base64::decode(text));
}

TEST(Blowfish, MatchesThePublishedCbcVector) {
    const Bytes key{0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF,
                    0xF0, 0xE1, 0xD2, 0xC3, 0xB4, 0xA5, 0x96, 0x87};
    Bytes plain = toBytes("7654321 Now is the time for ");
    // The text has 28 characters; the resize adds four zero bytes to fill the fourth block.
    plain.resize(32);
    Bytes cipher = blowfish::encrypt(plain, key, IV);
    EXPECT_EQ(blowfish::decrypt(cipher, key, IV), plain);

    ASSERT_EQ(cipher.size(), 40u) << "whole blocks get a whole block of padding";
    // Dropping the padding block leaves the published ciphertext. Its last plain byte is then 0,
    // which is no valid padding count.
    cipher.resize(32);
    EXPECT_EQ(toHex(cipher), "6b77b4d63006dee605b156e27403979358deb9e7154616d959f1652bd5ff92cc");
    EXPECT_FALSE(blowfish::decrypt(cipher, key, IV)) << "zeros are not padding";
    EXPECT_THAT([&] { blowfish::encrypt(plain, {}, IV); }, failsWith("key"));
}

TEST(Blowfish, RefusesPaddingUnlessEveryPaddingByteHoldsTheCount) {
    const Bytes key = toBytes(KEY);
    // The last byte is the count, from 1 to 8, and that many bytes at the end must all equal it.
    // Three 3s leave 8 - 3 = 5 bytes; 3, 9, 3 fails on the 9 between them. A full block of 8s
    // leaves nothing, which is still a success.
    const struct {
        Bytes lastBlock;
        std::optional<std::size_t> kept;
    } cases[] = {
        {{9, 9, 9, 9, 9, 9, 9, 1}, 7},
        {{9, 9, 9, 9, 9, 3, 3, 3}, 5},
        {{8, 8, 8, 8, 8, 8, 8, 8}, 0},
        {{9, 9, 9, 9, 9, 9, 3, 3}, std::nullopt},
        {{9, 9, 9, 9, 9, 3, 9, 3}, std::nullopt},
        {{7, 8, 8, 8, 8, 8, 8, 8}, std::nullopt},
        {{9, 9, 9, 9, 9, 9, 9, 0}, std::nullopt},
        {{9, 9, 9, 9, 9, 9, 9, 9}, std::nullopt},
    };
    for (const auto& [lastBlock, kept] : cases) {
        // Enciphered alone, the block is followed by a whole block of padding; without that, its own
        // bytes are read as the padding.
        Bytes cipher = blowfish::encrypt(lastBlock, key, IV);
        cipher.resize(8);
        const std::optional<Bytes> plain = blowfish::decrypt(cipher, key, IV);
        if (kept) {
            EXPECT_EQ(plain, Bytes(lastBlock.begin(), lastBlock.begin() + static_cast<long>(*kept)))
                << toHex(lastBlock);
        } else {
            EXPECT_FALSE(plain) << "padding " << toHex(lastBlock) << " is not valid";
        }
    }
}

TEST(Envelope, CarriesItsVectorInFrontAndOpensOnlyWhenIntact) {
    const Bytes plain = toBytes("going down");
    const std::string sealed = envelope::seal(plain, KEY, IV);
    EXPECT_EQ(toHex(*base64::decode(sealed)), toHex(IV) + toHex(blowfish::encrypt(plain, asBytes(KEY), IV)));
    EXPECT_EQ(envelope::open(sealed, KEY), plain);
    // A wrong key may fail on the padding or yield other bytes, and either passes here.
    EXPECT_NE(envelope::open(sealed, "another key"), plain);
    // The envelope is 8 + 16 = 24 bytes, or 32 characters. Every shorter cut breaks a Base64 group
    // or ends off a block boundary: 28 characters give 21 bytes.
    for (std::size_t length = 0; length < sealed.size(); ++length)
        EXPECT_FALSE(envelope::open(sealed.substr(0, length), KEY)) << length;
}

TEST(Uuid, HasTheVersionAndVariantBits) {
    // Byte 6 keeps its low four bits under the version, so F6 becomes 46. Byte 8 has its top two
    // bits set to 10, so F8 becomes b8.
    EXPECT_EQ(makeUuid({0, 1, 2, 3, 4, 5, 0xF6, 7, 0xF8, 9, 10, 11, 12, 13, 14, 15}),
              "00010203-0405-4607-b809-0a0b0c0d0e0f");
}

} // namespace
} // namespace platform
