#pragma once

#include "platform/core/Event.h"

namespace platform {

enum class Outcome { SUCCEEDED, CANCELLED, FAILED };

/// Hears the one answer to one request. A request returns a `Subscription`; whoever lets go of that has
/// abandoned the request, and its answer reaches nobody.
using OutcomeHandler = std::function<void(Outcome)>;

} // namespace platform
