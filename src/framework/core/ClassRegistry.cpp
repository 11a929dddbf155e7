/*
 * Finds a registered function by name and checks its type before the header casts it.
 */
#include "framework/core/ClassRegistry.h"

#include "platform/data/DataError.h"

namespace framework {

const std::any& ClassRegistry::find(std::string_view name, const std::type_info& kind) const {
    const auto entry = entries_.find(name);
    if (entry == entries_.end()) {
        throw platform::DataError("no class is registered under this name", name);
    }
    // The match is exact: another base, other arguments or a singleton accessor is refused.
    if (entry->second.type() != kind) {
        throw platform::DataError("this class is not of the kind that is needed here", name);
    }
    return entry->second;
}

} // namespace framework
