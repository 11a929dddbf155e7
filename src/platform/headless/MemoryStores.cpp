/*
 * Keeps the player's texts in a map, and two switches turn reads or writes into failures.
 */
#include "platform/headless/MemoryStores.h"

#include "platform/data/DataError.h"

namespace platform {

std::optional<std::string> MemoryStores::read(std::string_view name) const {
    const auto found = texts.find(name);
    if (found == texts.end()) {
        return std::nullopt;
    }
    // Asked only once the text is found, so a name never written gives nothing even while reads
    // fail.
    if (failReads) {
        throw DataError("Input/output error", location(name));
    }
    return found->second;
}

void MemoryStores::write(std::string_view name, std::string_view text) {
    // Thrown before the map changes, so the old text stays whole and the attempt is not counted.
    if (failWrites) {
        throw DataError("No space left on device", location(name));
    }
    texts[std::string(name)] = text;
    ++writes;
}

std::string MemoryStores::location(std::string_view name) const {
    return std::string("memory/").append(name);
}

} // namespace platform
