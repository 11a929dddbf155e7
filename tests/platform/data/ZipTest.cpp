/*
 * Builds zip archives in memory with libzip and has Zip read them back intact, damaged and with a
 * forged size. zipOf makes the bytes, the first test changes them one at a time, and claimingSize
 * rewrites a size in the central directory for the second. A read must either give the right bytes
 * or throw an error that names the archive.
 */
#include "platform/data/Zip.h"
#include "platform/data/DataErrors.h"

#include <zip.h>

#include <algorithm>
#include <ctime>
#include <map>
#include <stdexcept>

namespace platform {
namespace {

using testing::HasSubstr;

using ZipFiles = std::map<std::string, Bytes>;

/// `files` zipped in memory, as the packer zips a library: stored if they are compressed already, deflated if
/// not, and dated alike so that the bytes depend on nothing else.
Bytes zipOf(const ZipFiles& files) {
    constexpr std::time_t SOME_DATE = 946'684'800;
    constexpr zip_uint32_t DEFLATE_LEVEL = 6;
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, nullptr);
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, nullptr);
    if (!archive)
        throw std::runtime_error("libzip cannot write into memory");
    // zip_close gives up the archive's own reference to the source. This second one keeps the
    // written bytes alive so that they can be read below, and zip_source_free returns it.
    zip_source_keep(buffer);
    for (const auto& [name, content] : files) {
        // The last argument of zip_source_buffer, 0, leaves ownership of the memory here. libzip
        // reads the content only in zip_close, so `files` must stay unchanged until then.
        const zip_int64_t added =
            zip_file_add(archive, name.c_str(), zip_source_buffer(archive, content.data(), content.size(), 0),
                         ZIP_FL_ENC_UTF_8);
        // A failed add gives -1, which becomes a huge index here. The check of `added` comes first
        // in the condition below, so that index is never used.
        const auto index = static_cast<zip_uint64_t>(added);
        const bool isCompressed = name.ends_with(".png") || name.ends_with(".ogg");
        if (added < 0 || zip_file_set_mtime(archive, index, SOME_DATE, 0) != 0 ||
            zip_set_file_compression(archive, index, isCompressed ? ZIP_CM_STORE : ZIP_CM_DEFLATE,
                                     DEFLATE_LEVEL) != 0)
            throw std::runtime_error(zip_strerror(archive));
    }
    if (zip_close(archive) != 0)
        throw std::runtime_error(zip_strerror(archive));

    Bytes bytes;
    std::uint8_t chunk[4096];
    zip_source_open(buffer);
    for (zip_int64_t read; (read = zip_source_read(buffer, chunk, sizeof chunk)) > 0;)
        bytes.insert(bytes.end(), chunk, chunk + read);
    zip_source_close(buffer);
    zip_source_free(buffer);
    return bytes;
}

TEST(ZipArchive, ADamagedOneNeverGivesWrongBytes) {
    const ZipFiles files{{"a.png", toBytes("stored")}, {"b.xml", Bytes(500, 'x')}, {"empty", {}}};
    const Bytes archive = zipOf(files);
    for (const auto& [name, bytes] : files)
        EXPECT_EQ(Zip(archive).read(name), bytes);
    EXPECT_THAT([&] { Zip(archive, "art.zip").read("c"); }, failsWith("art.zip, c"));

    // Damage may hit a byte that does not matter to reading, so right bytes are accepted as well
    // as an error. Only DataError is caught: an exception of another type fails the test.
    for (std::size_t at = 0; at < archive.size(); ++at) {
        Bytes damaged = archive;
        // Flips seven bits, so the byte is sure to change: 0x50 becomes 0x2F.
        damaged[at] ^= 0x7F;
        try {
            for (const auto& [name, bytes] : files)
                EXPECT_EQ(Zip(damaged, "art.zip").read(name), bytes) << at;
        } catch (const DataError& error) {
            EXPECT_THAT(error.what(), HasSubstr("art.zip"));
        }
    }
}

/// The archive with its central record of `name` claiming that the file expands to `size` bytes.
Bytes claimingSize(Bytes archive, const std::string& name, std::uint64_t size) {
    // Offsets from the start of a central directory record, whose fixed part is 46 bytes long with
    // the name right behind it.
    constexpr std::size_t SIZE_AT = 24, NAME_LENGTH_AT = 28, NAME_AT = 46;
    const Bytes signature = toBytes("PK\1\2");
    // The ++at after a record of another name steps past its signature; otherwise the search would
    // find the same one for ever.
    for (auto at = archive.begin();
         (at = std::search(at, archive.end(), signature.begin(), signature.end())) != archive.end(); ++at) {
        // Little-endian, and << binds tighter than |: the bytes 5 and 0 give 5, the length of
        // "a.xml".
        const std::size_t length = at[NAME_LENGTH_AT] | at[NAME_LENGTH_AT + 1] << 8;
        if (std::string(at + NAME_AT, at + NAME_AT + length) != name)
            continue;
        // Writes the low 32 bits, lowest byte first: 1000 becomes E8 03 00 00.
        for (std::size_t i = 0; i < 4; ++i)
            at[SIZE_AT + i] = static_cast<std::uint8_t>(size >> 8 * i);
        return archive;
    }
    throw std::logic_error("no entry " + name);
}

// Two limits apply, and the lower one counts: the archive's size times RATIO for the small
// archive, LARGEST for the large one. Each is tried at its exact value and one byte above.
TEST(ZipArchive, AFileMayClaimNoMoreThanTheArchiveCouldExpandTo) {
    constexpr auto RATIO = Zip::MAX_COMPRESSION_RATIO;
    constexpr auto LARGEST = Zip::MAX_FILE_SIZE;
    // The name noise.ogg makes zipOf store these bytes as they are, so they add their full 70,000
    // to the archive and lift its size times RATIO above LARGEST.
    Bytes noise(70'000);
    std::generate(noise.begin(), noise.end(),
                  [state = 1u]() mutable { return static_cast<std::uint8_t>((state *= 69069u) >> 24); });
    const Bytes small = zipOf({{"a.xml", Bytes(500, 'x')}});
    const Bytes large = zipOf({{"a.xml", Bytes(500, 'x')}, {"noise.ogg", noise}});
    ASSERT_LT(small.size() * RATIO, LARGEST);
    ASSERT_GT(large.size() * RATIO, LARGEST);

    const struct {
        const Bytes& archive;
        std::uint64_t claim;
        bool tooLarge;
    } cases[] = {
        {small, small.size() * RATIO, false},
        {small, small.size() * RATIO + 1, true},
        {large, LARGEST, false},
        {large, LARGEST + 1, true},
    };
    for (const auto& lie : cases) {
        // Made outside the checked lambda, so a forged size must not stop the archive from
        // opening; the error has to come from the read.
        const Zip archive(claimingSize(lie.archive, "a.xml", lie.claim), "art.zip");
        // Where the claim passes, the content gives it the lie.
        EXPECT_THAT([&] { archive.read("a.xml"); },
                    failsWith("art.zip, a.xml", lie.tooLarge ? "too large" : "damaged"))
            << lie.claim << " bytes from an archive of " << lie.archive.size();
    }
}

} // namespace
} // namespace platform
