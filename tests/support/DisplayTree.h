#pragma once

#include "platform/display/Container.h"

#include <optional>

namespace tests {

/// Walks a display tree back to front, each object before the ones inside it. `visit(object, outer)` is
/// given what its parent's visit handed down (the first object gets the `outer` passed here), and answers
/// what to hand down to the object's own children, or nothing to leave them out.
template <typename Outer, typename Visit>
void walkDisplayTree(const platform::DisplayObject& object, const Outer& outer, const Visit& visit) {
    const std::optional<Outer> inner = visit(object, outer);
    if (!inner) {
        return;
    }
    if (const auto* container = dynamic_cast<const platform::Container*>(&object)) {
        for (const platform::DisplayObjectPtr& child : container->children()) {
            walkDisplayTree(*child, *inner, visit);
        }
    }
}

} // namespace tests
