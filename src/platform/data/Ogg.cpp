/*
 * Works out how long an Ogg Vorbis sound plays by walking its pages and dividing the last known
 * sample position by the sample rate. The rate stands in the body of the first page, so that page
 * is taken before the loop goes through the rest. Each step cuts its bytes from the front of a
 * shared view, which both checks the read and moves the walk on.
 */
#include "platform/data/Ogg.h"

#include "platform/core/Reversed.h"
#include "platform/data/DataError.h"

#include <numeric>

namespace platform::ogg {
namespace {

constexpr std::string_view PAGE_MAGIC = "OggS";
constexpr std::size_t PAGE_HEADER_BYTES = 27;
constexpr std::size_t SAMPLE_POSITION_OFFSET = 6;
constexpr std::uint64_t NO_SAMPLE_POSITION = ~std::uint64_t{0};

constexpr std::string_view IDENTIFICATION_MAGIC = "\x01vorbis";
constexpr std::size_t SAMPLE_RATE_OFFSET = 12;
constexpr std::size_t SAMPLE_RATE_BYTES = 4;

struct Page {
    std::uint64_t samplePosition = 0;
    ByteView body;
};

std::uint64_t littleEndian(ByteView bytes) {
    std::uint64_t value = 0;
    // Starts from the last byte, the most significant one: 44 AC 00 00 gives 0xAC44 = 44100.
    for (const std::uint8_t byte : reversed(bytes)) {
        value = value << 8 | byte;
    }
    return value;
}

ByteView take(ByteView& rest, std::size_t count, std::string_view source) {
    if (count > rest.size()) {
        throw DataError("the sound is cut short", source);
    }
    const ByteView taken = rest.first(count);
    rest = rest.subspan(count);
    return taken;
}

Page takePage(ByteView& rest, std::string_view source) {
    if (!asText(rest).starts_with(PAGE_MAGIC)) {
        throw DataError("not an Ogg page", source);
    }
    const ByteView header = take(rest, PAGE_HEADER_BYTES, source);
    // The last header byte counts the segments, and the table after it gives each one's size, from
    // 0 to 255. Their sum is the length of the body.
    const ByteView segmentSizes = take(rest, header.back(), source);
    return {littleEndian(header.subspan(SAMPLE_POSITION_OFFSET, sizeof(std::uint64_t))),
            take(rest, std::accumulate(segmentSizes.begin(), segmentSizes.end(), std::size_t{0}), source)};
}

std::uint64_t sampleRate(ByteView identification, std::string_view source) {
    if (!asText(identification).starts_with(IDENTIFICATION_MAGIC)) {
        throw DataError("not a Vorbis sound", source);
    }
    take(identification, SAMPLE_RATE_OFFSET, source);
    const std::uint64_t rate = littleEndian(take(identification, SAMPLE_RATE_BYTES, source));
    if (rate == 0) {
        throw DataError("the sample rate is zero", source);
    }
    return rate;
}

} // namespace

double duration(ByteView bytes, std::string_view source) {
    const std::uint64_t rate = sampleRate(takePage(bytes, source).body, source);
    std::uint64_t samples = 0;
    while (!bytes.empty()) {
        // A page on which no packet ends has all bits set here, so the earlier position stands.
        if (const Page page = takePage(bytes, source); page.samplePosition != NO_SAMPLE_POSITION) {
            samples = page.samplePosition;
        }
    }
    return static_cast<double>(samples) / static_cast<double>(rate);
}

} // namespace platform::ogg
