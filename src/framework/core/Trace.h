#pragma once

#include "platform/data/Format.h"

namespace framework {

void traceWords(std::initializer_list<platform::FormatArgument> words);

/// Writes its arguments, texts or numbers, as one diagnostic line, which only debug builds show. It
/// allocates nothing.
template <typename... Words>
void trace(const Words&... words) {
    traceWords({platform::FormatArgument(words)...});
}

/// Writes one line that every build shows.
void logError(std::string_view line);

} // namespace framework
