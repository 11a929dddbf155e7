/*
 * Decodes AMF3 bytes into JSON by recursive descent. A value's marker selects how it is read, and
 * containers call back into the value reader for their contents. Texts, key sets and containers
 * read inline are entered in three tables in the order in which they appear, and later references
 * look them up by index, so that order must match the wire exactly. Depth and decoded size are
 * accounted for along the way, also for copies made from references, and each violation throws
 * with the current offset.
 */
#include "platform/data/Amf3.h"
#include "platform/data/Amf3Wire.h"
#include "platform/data/DataError.h"
#include "platform/data/Format.h"
#include "platform/data/Utf8.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstring>
#include <deque>
#include <utility>

namespace platform::amf3 {
namespace {

/// References let a few bytes stand for a huge value, so the decoded size has a limit of its own.
constexpr std::uint64_t MEMORY_BUDGET = 64 << 20;
// Charged for each array element, object member and key of a key set; copied texts add their
// length.
constexpr std::uint64_t VALUE_COST = 64;

/// Decodes one document. Values are built in their final place, so references can point at them.
class Reader {
public:
    Reader(ByteView bytes, std::string_view source) : bytes_(bytes), source_(source) {}

    Json readDocument() {
        Json root;
        readValue(root, 0);
        if (position_ != bytes_.size())
            fail("bytes left over after the value");
        return root;
    }

private:
    struct Traits {
        // Views into the input, like the text table, so the input must outlive the reader.
        std::vector<std::string_view> keys;
        bool dynamic = false;
    };

    struct Container {
        const Json* value = nullptr; ///< Null while it is still being read.
        // What its contents were charged and how many levels of containers lie below it, so that a
        // copy can be checked without walking it.
        std::uint64_t cost = 0;
        int height = 0;
    };

    [[noreturn]] void fail(std::string_view problem) const {
        throw DataError(problem, format("%s, byte %s", source_, position_));
    }

    void spend(std::uint64_t cost) {
        spent_ += cost;
        if (spent_ > MEMORY_BUDGET)
            fail("too large once decoded");
    }

    void reach(int depth) {
        if (depth > MAX_DEPTH)
            fail("nested too deeply");
        deepest_ = std::max(deepest_, depth);
    }

    void require(std::size_t count) const {
        // Subtracting cannot wrap, as the position never passes the end, whereas adding `count` to
        // the position might overflow.
        if (count > bytes_.size() - position_)
            fail("truncated");
    }

    template <typename Table>
    const auto& lookUp(const Table& table, std::uint32_t index) const {
        if (index >= table.size())
            fail("reference to nothing");
        return table[index];
    }

    ByteView take(std::size_t count) {
        require(count);
        position_ += count;
        return bytes_.subspan(position_ - count, count);
    }

    std::uint8_t readByte() { return take(1)[0]; }

    // Groups of 7 bits, highest first, where a set top bit announces another byte: 0x81 0x00 gives
    // 1 << 7 | 0 = 128. A fourth byte has no such flag and adds 8 bits, 29 in all.
    std::uint32_t readU29() {
        std::uint32_t value = 0;
        for (int i = 0; i < 3; ++i) {
            const std::uint8_t byte = readByte();
            value = value << 7 | (byte & 0x7Fu);
            if (byte < 0x80)
                return value;
        }
        return value << 8 | readByte();
    }

    std::int32_t readInteger() {
        const auto value = static_cast<std::int32_t>(readU29());
        // The upper half of the range stands for negative numbers: 2^29 - 1 becomes -1.
        return value < U29_RANGE / 2 ? value : value - U29_RANGE;
    }

    double readDouble() {
        std::uint64_t bits = 0;
        for (const std::uint8_t byte : take(sizeof bits))
            bits = bits << 8 | byte;
        double value = 0;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }

    std::string_view readString() {
        const std::uint32_t header = readU29();
        if (!(header & INLINE_VALUE))
            return lookUp(strings_, header >> 1);
        const std::string_view text = asText(take(header >> 1));
        if (!utf8::isValid(text))
            fail("text is not UTF-8");
        // The empty text gets no index; entering it would shift the later ones.
        if (!text.empty())
            strings_.push_back(text);
        return text;
    }

    std::string copyOf(std::string_view text) {
        spend(text.size());
        return std::string(text);
    }

    // `into` must arrive as null, since null and undefined leave it untouched.
    void readValue(Json& into, int depth) {
        const auto marker = static_cast<Marker>(readByte());
        switch (marker) {
        case Marker::UNDEFINED:
        case Marker::NULL_VALUE: return;
        case Marker::FALSE_VALUE: into = false; return;
        case Marker::TRUE_VALUE: into = true; return;
        case Marker::INTEGER: into = readInteger(); return;
        case Marker::DOUBLE: into = readDouble(); return;
        case Marker::STRING: into = copyOf(readString()); return;
        case Marker::ARRAY:
        case Marker::OBJECT: readContainer(marker, into, depth + 1); return;
        }
        fail(format("unsupported type %s", static_cast<int>(marker)));
    }

    void readContainer(Marker marker, Json& into, int depth) {
        const std::uint32_t header = readU29();
        if (!(header & INLINE_VALUE))
            return copyContainer(lookUp(containers_, header >> 1), into, depth);

        // The slot is taken before the contents are read, so an outer container precedes its inner
        // ones, and a reference to itself finds a null value and fails as cyclic. It is kept as an
        // index because nested containers may reallocate the table.
        const std::size_t index = containers_.size();
        const std::uint64_t spentBefore = spent_;
        // Depth is measured afresh inside this container and merged with the outer figure at the
        // end. One at depth 2 that holds another at depth 3 gets height 1; a copy of it at depth
        // 10 then reaches 11.
        const int deepestBefore = std::exchange(deepest_, 0);
        containers_.emplace_back();
        reach(depth);
        if (marker == Marker::ARRAY)
            readArray(header >> 1, into, depth);
        else
            readObject(readTraits(header), into, depth);
        containers_[index] = {&into, spent_ - spentBefore, deepest_ - depth};
        reach(deepestBefore);
    }

    void copyContainer(const Container& original, Json& into, int depth) {
        if (!original.value)
            fail("cyclic reference");
        reach(depth + original.height);
        // Charged before copying, so references that double a value again and again hit the limit
        // before the memory is used.
        spend(original.cost);
        into = *original.value;
    }

    /// An array that also has named entries becomes an object, with its indices as keys.
    void readArray(std::size_t count, Json& into, int depth) {
        // An element takes at least one byte, so a count beyond the remaining bytes is refused
        // before anything is allocated for it.
        require(count);
        // Named entries come before the numbered ones on the wire. The first of them turns the
        // null into an object, which the next check relies on.
        readNamedMembers(into, depth);
        if (into.is_object()) {
            for (std::size_t i = 0; i < count; ++i)
                readMember(std::to_string(i), into, depth);
            return;
        }
        spend(count * VALUE_COST);
        // Sized in full before the elements are read, so their addresses, noted for references, do
        // not move.
        into = Json::array_t(count);
        for (Json& item : into)
            readValue(item, depth);
    }

    const Traits& readTraits(std::uint32_t header) {
        if (!(header & INLINE_TRAITS))
            return lookUp(traits_, header >> 2);
        if (header & EXTERNAL_TRAITS)
            fail("externalizable object");
        // Read all the same, because it may add an entry to the text table.
        readString(); // The class name means nothing here.
        // The count follows four flag bits: a header of 27 means inline, with inline traits,
        // dynamic, and 27 >> 4 = 1 key.
        const std::size_t count = header >> 4;
        require(count);
        spend(count * VALUE_COST);
        Traits& traits = traits_.emplace_back();
        traits.dynamic = header & DYNAMIC_TRAITS;
        while (traits.keys.size() < count)
            traits.keys.push_back(readString());
        return traits;
    }

    void readObject(const Traits& traits, Json& into, int depth) {
        into = Json::object();
        for (const std::string_view key : traits.keys)
            readMember(key, into, depth);
        if (traits.dynamic)
            readNamedMembers(into, depth);
    }

    void readNamedMembers(Json& into, int depth) {
        // An empty key ends the list.
        for (auto key = readString(); !key.empty(); key = readString())
            readMember(key, into, depth);
    }

    void readMember(std::string_view key, Json& into, int depth) {
        spend(VALUE_COST);
        const auto added = into.emplace(copyOf(key), nullptr);
        // Overwriting the first value would leave references to it dangling.
        if (!added.second)
            fail("repeated key");
        readValue(*added.first, depth);
    }

    ByteView bytes_;
    std::string_view source_;
    std::size_t position_ = 0;
    std::uint64_t spent_ = 0;
    int deepest_ = 0; ///< Within the container being read.
    std::vector<std::string_view> strings_;
    // A deque, because the traits of an object stay in use while nested objects append theirs.
    std::deque<Traits> traits_;
    std::vector<Container> containers_;
};

} // namespace

Json decode(ByteView bytes, std::string_view source) {
    return Reader(bytes, source).readDocument();
}

} // namespace platform::amf3
