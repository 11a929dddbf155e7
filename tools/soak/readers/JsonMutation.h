#pragma once

#include "platform/core/Random.h"
#include "platform/data/Json.h"

namespace tools::soak {

/// Spoils a few values of a document, or now and then all its numbers, and leaves it well-formed: changing
/// bytes would seldom do that.
void mutateJson(platform::Json& document, platform::Random& dice);

} // namespace tools::soak
