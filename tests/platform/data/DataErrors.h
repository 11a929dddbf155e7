#pragma once

#include "platform/data/DataError.h"

#include <gmock/gmock.h>

/// Matches a callable that throws a `DataError` whose message holds every one of `parts`.
template <typename... Parts>
auto failsWith(const Parts&... parts) {
    return testing::ThrowsMessage<platform::DataError>(testing::AllOf(testing::HasSubstr(parts)...));
}
