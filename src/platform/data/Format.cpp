/*
 * Expands "%s" patterns in one pass from left to right, with numbers already turned into text
 * inside their arguments.
 */
#include "platform/data/Format.h"

#include <cstdio>

namespace platform {

void FormatArgument::writeInteger(long long value) {
    // A 64-bit value takes at most 20 characters with its sign, so it fits the 32 with its
    // terminator.
    digitCount_ = static_cast<std::size_t>(std::snprintf(digits_.data(), digits_.size(), "%lld", value));
}

void FormatArgument::writeReal(double value) {
    // Fifteen digits hide the noise of binary fractions: 0.1 + 0.2 reads "0.3".
    digitCount_ = static_cast<std::size_t>(std::snprintf(digits_.data(), digits_.size(), "%.15g", value));
}

void appendFormatted(std::string& out, std::string_view pattern,
                     std::initializer_list<FormatArgument> arguments) {
    constexpr std::string_view PLACEHOLDER = "%s";
    const FormatArgument* next = arguments.begin();
    for (auto at = pattern.find(PLACEHOLDER); at != pattern.npos; at = pattern.find(PLACEHOLDER)) {
        out.append(pattern.substr(0, at));
        if (next != arguments.end())
            out.append((next++)->text());
        // Shrinking the view past the placeholder moves the search on and leaves the unmatched
        // tail for the last append.
        pattern.remove_prefix(at + PLACEHOLDER.size());
    }
    out.append(pattern);
}

} // namespace platform
