/*
 * Encodes JSON as AMF3 by walking the value recursively and appending to one buffer. Texts, key
 * sets and containers each have a table from content to index: the first occurrence is written in
 * full, later ones as a reference. The tables must grow in the same order as the reader's, so
 * entries are made at the moment that the inline form is begun.
 */
#include "platform/data/Amf3.h"
#include "platform/data/Amf3Wire.h"
#include "platform/data/DataError.h"
#include "platform/data/Record.h"

#include <nlohmann/json.hpp>

#include <cstring>
#include <map>
#include <optional>
#include <unordered_map>

namespace platform::amf3 {
namespace {

/// Gives the index that `value` already has in a reference table, or enters it under the next one.
template <typename Table, typename Value>
std::optional<std::size_t> earlierIndex(Table& table, const Value& value) {
    // The size before insertion is the next free index, so entries count up from 0.
    const auto entry = table.try_emplace(value, table.size());
    return entry.second ? std::nullopt : std::optional(entry.first->second);
}

/// Encodes one document.
class Writer {
public:
    Bytes writeDocument(const Json& root) {
        writeValue(root, 0);
        // Moves the buffer out, so a writer serves for one document.
        return std::move(out_);
    }

private:
    [[noreturn]] static void fail(std::string_view problem) { throw DataError(problem, "AMF3 output"); }

    void writeByte(std::uint64_t bits) { out_.push_back(static_cast<std::uint8_t>(bits)); }
    void writeMarker(Marker marker) { writeByte(static_cast<std::uint8_t>(marker)); }

    /// Up to three groups of 7 bits; a fourth byte carries a full 8.
    void writeU29(std::size_t value) {
        if (value >= U29_RANGE)
            fail("value too large");
        // From 2^21 on, four bytes are needed, with shifts of 22, 15 and 8 before the last byte;
        // smaller values use shifts of 14 and 7.
        const int lastBits = value >> 21 ? 8 : 7;
        for (int shift = lastBits + 14; shift >= lastBits; shift -= 7) {
            // Leading zero groups are skipped, so 128 becomes 0x81 0x00. The four-byte form must
            // keep them, as the reader recognises it by its three flagged bytes.
            if (value >> shift || lastBits == 8)
                writeByte(value >> shift | 0x80);
        }
        writeByte(value & ((1u << lastBits) - 1));
    }

    void writeNumber(const Json& value) {
        const auto real = value.get<double>();
        // Integers from -2^28 up to 2^28 - 1 fit; others, and all fractional types, go out as
        // doubles.
        if (value.is_number_integer() && real >= -U29_RANGE / 2.0 && real < U29_RANGE / 2.0) {
            writeMarker(Marker::INTEGER);
            // The mask wraps negative numbers into 29 bits: -1 becomes 2^29 - 1.
            return writeU29(static_cast<std::size_t>(value.get<int>() & (U29_RANGE - 1)));
        }
        std::uint64_t bits = 0;
        std::memcpy(&bits, &real, sizeof bits);
        writeMarker(Marker::DOUBLE);
        for (int shift = 56; shift >= 0; shift -= 8)
            writeByte(bits >> shift);
    }

    void writeString(const std::string& text) {
        // Empty text is always written inline, as a header of 1, and stays out of the table, as in
        // the reader.
        if (const auto index = text.empty() ? std::nullopt : earlierIndex(strings_, text))
            return writeU29(*index << 1);
        writeU29(text.size() << 1 | INLINE_VALUE);
        out_.insert(out_.end(), text.begin(), text.end());
    }

    void writeTraits(const std::vector<std::string>& keys) {
        if (const auto index = earlierIndex(traits_, keys))
            return writeU29(*index << 2 | INLINE_VALUE);
        // Two keys give 2 << 4 | 3 = 35. The dynamic bit stays clear, so no named members follow
        // the values.
        writeU29(keys.size() << 4 | INLINE_TRAITS | INLINE_VALUE);
        writeString("");
        for (const std::string& key : keys)
            writeString(key);
    }

    void writeContainer(const Json& value, int depth) {
        if (depth > MAX_DEPTH)
            fail("nested too deeply");
        writeMarker(value.is_array() ? Marker::ARRAY : Marker::OBJECT);
        // Entered before the contents, so that an outer container gets a lower index than those
        // inside it. The marker is written in either case.
        if (const auto index = earlierIndex(containers_, Json::to_cbor(value)))
            return writeU29(*index << 1);
        if (value.is_array()) {
            writeU29(value.size() << 1 | INLINE_VALUE);
            // Ends the list of named entries, which precedes the elements, at once.
            writeString("");
        } else {
            writeTraits(Record(value).keys());
        }
        // The reader pairs values with keys by position, so they must come in the order of the key
        // set.
        for (const Json& item : value)
            writeValue(item, depth);
    }

    void writeValue(const Json& value, int depth) {
        if (value.is_structured()) {
            writeContainer(value, depth + 1);
        } else if (value.is_number()) {
            writeNumber(value);
        } else if (value.is_string()) {
            writeMarker(Marker::STRING);
            writeString(value.get_ref<const std::string&>());
        } else if (value.is_boolean()) {
            writeMarker(value.get<bool>() ? Marker::TRUE_VALUE : Marker::FALSE_VALUE);
        } else {
            // Other kinds, binary values included, also end up as null.
            writeMarker(Marker::NULL_VALUE);
        }
    }

    Bytes out_;
    std::unordered_map<std::string, std::size_t> strings_;
    std::map<std::vector<std::string>, std::size_t> traits_;
    std::map<Bytes, std::size_t> containers_; ///< Keyed by content: `Json` values have no identity.
};

} // namespace

Bytes encode(const Json& value) {
    return Writer().writeDocument(value);
}

} // namespace platform::amf3
