/*
 * Parses XML into a pugixml document, then walks the tree once to refuse deep nesting before a
 * caller can recurse into it. Either failure turns a byte offset into a line number for the error.
 */
#include "platform/data/Xml.h"

#include "platform/data/DataError.h"
#include "platform/data/Format.h"

#include <algorithm>

namespace platform {
namespace {

constexpr int MAX_DEPTH = 64;

/// Stops at the first node that lies too deep.
struct DepthGuard : pugi::xml_tree_walker {
    std::ptrdiff_t offset = 0;

    bool for_each(pugi::xml_node& node) override {
        offset = node.offset_debug();
        // The document's direct children have depth 0, so 64 levels pass and a 65th ends the walk,
        // leaving its node's place in `offset`.
        return depth() < MAX_DEPTH;
    }
};

std::string placeOf(std::ptrdiff_t offset, ByteView bytes, std::string_view source) {
    const auto end = bytes.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(bytes));
    return format("%s, line %s", source, std::count(bytes.begin(), end, '\n') + 1);
}

} // namespace

pugi::xml_document parseXml(ByteView bytes, std::string_view source, unsigned options) {
    pugi::xml_document document;
    const auto result = document.load_buffer(bytes.data(), bytes.size(), options, pugi::encoding_utf8);
    if (!result)
        throw DataError(result.description(), placeOf(result.offset, bytes, source));
    if (DepthGuard guard; !document.traverse(guard))
        throw DataError("nested too deeply", placeOf(guard.offset, bytes, source));
    return document;
}

} // namespace platform
