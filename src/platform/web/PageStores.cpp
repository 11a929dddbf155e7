/*
 * Stores each text under its prefixed name through the page's functions, and turns a refused write
 * into an exception.
 */
#include "platform/web/PageStores.h"

#include "platform/data/DataError.h"
#include "platform/web/Page.h"

namespace platform {

std::optional<std::string> PageStores::read(std::string_view name) const {
    return takePageText(pageReadStore(keyOf(name).c_str()));
}

void PageStores::write(std::string_view name, std::string_view text) {
    // The page returns a text only on failure, so having one means the write was refused.
    if (const auto problem = takePageText(pageWriteStore(keyOf(name).c_str(), std::string(text).c_str()))) {
        throw DataError(*problem, location(name));
    }
}

std::string PageStores::location(std::string_view name) const {
    return keyOf(name) + " (in the browser's data for this site)";
}

} // namespace platform
