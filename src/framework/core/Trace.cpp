/*
 * Formats diagnostic lines in a fixed buffer on the stack and passes them to the host's log;
 * without a Forgeline instance they are dropped.
 */
#include "framework/core/Trace.h"

#include "framework/core/Forgeline.h"
#include "platform/runtime/Host.h"

namespace framework {
namespace {

constexpr std::size_t LONGEST_TRACE_LINE = 512;

void write(platform::LogLevel level, std::string_view line) {
    if (Forgeline::exists()) {
        Forgeline::instance().host().log(level, line);
    }
}

} // namespace

void traceWords(std::initializer_list<platform::FormatArgument> words) {
    std::array<char, LONGEST_TRACE_LINE> line;
    std::size_t length = 0;
    const auto append = [&](std::string_view text) {
        // copy() takes no more than the room left, so a long line is cut, not overrun. With 510
        // characters used, a space makes 511 and the next word adds one character.
        length += text.copy(line.data() + length, line.size() - length);
    };
    for (const auto& word : words) {
        append(length > 0 ? " " : "");
        append(word.text());
    }
    write(platform::LogLevel::TRACE, {line.data(), length});
}

void logError(std::string_view line) {
    write(platform::LogLevel::ERROR, line);
}

} // namespace framework
