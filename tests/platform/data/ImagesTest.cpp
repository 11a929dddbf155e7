#include "platform/data/DataErrors.h"
#include "platform/data/Dds.h"
#include "platform/data/Png.h"

namespace platform {
namespace {

/// The signature, then the header chunk as a file holds it: its length and type, its 13 bytes and its
/// checksum.
constexpr std::size_t PNG_HEADER_BYTES = 8 + 8 + 13 + 4;

TEST(Png, KeepsStraightAlphaAndRefusesDamage) {
    const Bitmap bitmap{2, 1, {255, 128, 0, 64, 1, 2, 3, 0}};
    Bytes file = png::encode(bitmap);
    EXPECT_EQ(png::size(file), (BitmapSize{2, 1}));
    EXPECT_EQ(png::decode(file).rgba, bitmap.rgba);

    EXPECT_THAT([&] { png::decode(ByteView(file).first(45), "logo.png"); }, failsWith("logo.png"));
    EXPECT_THAT([&] { png::decode({}); }, failsWith("not a PNG"));
    file[18] = file[22] = 0x1F; // Some 8000 pixels each way, from a file of a few dozen bytes.
    EXPECT_THAT([&] { png::decode(file); }, failsWith("impossible"));
}

TEST(Png, TellsItsSizeFromAWholeHeaderAndRefusesOneCutShortOrOfAnotherKind) {
    const Bytes file = png::encode(Bitmap::transparent(3, 2));
    Bytes otherMagic = file;
    otherMagic[1] = 'Q';
    const struct {
        const char* what;
        Bytes file;
        bool refused;
    } cases[] = {
        {"the header alone", Bytes(file.begin(), file.begin() + PNG_HEADER_BYTES), false},
        {"a header one byte short", Bytes(file.begin(), file.begin() + PNG_HEADER_BYTES - 1), true},
        {"another magic word", otherMagic, true},
    };
    for (const auto& read : cases) {
        if (read.refused)
            EXPECT_THAT([&] { png::size(read.file, "logo.png"); }, failsWith("logo.png", "not a PNG"))
                << read.what;
        else
            EXPECT_EQ(png::size(read.file), (BitmapSize{3, 2})) << read.what;
    }
    EXPECT_THAT([&] { png::decode(otherMagic, "logo.png"); }, failsWith("logo.png", "not a PNG"));
}

TEST(Png, EmptyChunksOfImageDataChangeNoPictureAndNoneMayClaimMoreThanTheFile) {
    const Bitmap bitmap{2, 1, {255, 128, 0, 64, 1, 2, 3, 0}};
    Bytes file = png::encode(bitmap);
    const Bytes type = toBytes("IDAT");
    const auto data = std::search(file.begin(), file.end(), type.begin(), type.end()) - file.begin() - 4;
    const Bytes empty{0, 0, 0, 0, 'I', 'D', 'A', 'T', 0x35, 0xAF, 0x06, 0x1E};
    for (int chunks = 0; chunks < 2; ++chunks)
        file.insert(file.begin() + data, empty.begin(), empty.end());
    EXPECT_EQ(png::decode(file).rgba, bitmap.rgba);

    // One that the end of the file cuts off in its checksum.
    Bytes cut(file.begin(), file.begin() + data + empty.size() - 2);
    EXPECT_THAT([&] { png::decode(cut); }, failsWith("damaged"));

    // The next one claims all that its file holds after its header, and then one byte more.
    const std::size_t next = data + empty.size();
    for (const std::size_t more : {0, 1}) {
        const std::size_t claim = file.size() - next - 8 + more;
        for (std::size_t i = 0; i < 4; ++i)
            file[next + i] = static_cast<std::uint8_t>(claim >> 8 * (3 - i));
        EXPECT_THAT([&] { png::decode(file, "logo.png"); },
                    failsWith("logo.png", more ? "beyond the end" : "damaged PNG"));
    }
}

TEST(Png, AChunkThatClaimsNearlyFourGigabytesEndsInAClearError) {
    // The header, then one chunk's length and type and eight bytes more. Where a size is 32 bits, each of
    // these lengths added to the chunk's offset wraps: back onto this chunk (...F4) or the header chunk
    // (...DB), to the signature (...D7), to just before the file (...D2, ...CC), or within the file's last
    // bytes (...FF).
    const Bytes header = png::encode(Bitmap::transparent(1, 1));
    for (const std::uint32_t claim :
         {0xFFFFFFF4u, 0xFFFFFFDBu, 0xFFFFFFD7u, 0xFFFFFFD2u, 0xFFFFFFCCu, 0xFFFFFFFFu}) {
        for (const std::string_view type : {"IDAT", "tEXt"}) {
            Bytes file(header.begin(), header.begin() + PNG_HEADER_BYTES);
            for (std::size_t i = 0; i < 4; ++i)
                file.push_back(static_cast<std::uint8_t>(claim >> 8 * (3 - i)));
            file.insert(file.end(), type.begin(), type.end());
            file.resize(file.size() + 8);
            ASSERT_EQ(file.size(), 49u);
            EXPECT_THAT([&] { png::decode(file, "logo.png"); },
                        failsWith("logo.png", type == "IDAT" ? "image data beyond the end of the file"
                                                             : "damaged PNG image"))
                << std::hex << claim << ' ' << type;
        }
    }
}

TEST(Dds, DecodesBothBlockModesAndPartialBlocks) {
    Bytes file = dds::header({6, 1});
    EXPECT_THAT([&] { dds::decode(file, "walls"); }, failsWith("walls", "truncated"));
    file.insert(file.end(), {0x00, 0xF8, 0x1F, 0x00, 0b11'10'01'00, 0, 0, 0,   // Red to blue.
                             0x00, 0x00, 0xE0, 0x07, 0b00'00'11'10, 0, 0, 0}); // Black to green, or clear.
    EXPECT_EQ(dds::decode(file).rgba, (Bytes{255, 0, 0,   255, 0, 0,   255, 255, 170, 0, 85, 255,
                                             85,  0, 170, 255, 0, 127, 0,   255, 0,   0, 0,  0}));
    file[19] = 0x80;
    EXPECT_THAT([&] { dds::decode(file); }, failsWith("impossible"));
}

TEST(Dds, RefusesAHeaderCutShortOrOfAnotherKind) {
    Bytes whole = dds::header({4, 4});
    const std::size_t headerBytes = whole.size();
    whole.resize(headerBytes + dds::BLOCK_BYTES);
    const auto changed = [&](std::size_t at, char to) {
        Bytes file = whole;
        file[at] = static_cast<std::uint8_t>(to);
        return file;
    };
    const struct {
        const char* what;
        Bytes file;
        const char* fault;
    } cases[] = {
        {"the whole file", whole, nullptr},
        {"a block one byte short", Bytes(whole.begin(), whole.end() - 1), "truncated"},
        {"a header one byte short", Bytes(whole.begin(), whole.begin() + headerBytes - 1), "not a BC1"},
        {"another magic word", changed(0, 'E'), "not a BC1"},
        {"another format", changed(87, '5'), "not a BC1"},
    };
    for (const auto& read : cases) {
        if (read.fault)
            EXPECT_THAT([&] { dds::decode(read.file, "walls"); }, failsWith("walls", read.fault))
                << read.what;
        else
            EXPECT_EQ(dds::decode(read.file).rgba.size(), 4u * 4 * Bitmap::CHANNELS) << read.what;
    }
}

} // namespace
} // namespace platform
