#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

namespace platform {

/// One argument of `format`: a borrowed text, or a number written out without allocating.
class FormatArgument {
public:
    template <typename Value>
    FormatArgument(const Value& value) {
        if constexpr (std::is_floating_point_v<Value>)
            writeReal(value);
        else if constexpr (std::is_integral_v<Value>)
            writeInteger(static_cast<long long>(value));
        else
            borrowed_ = value;
    }

    std::string_view text() const {
        return digitCount_ > 0 ? std::string_view(digits_.data(), digitCount_) : borrowed_;
    }

private:
    void writeInteger(long long value);
    void writeReal(double value);

    std::string_view borrowed_;
    std::array<char, 32> digits_{};
    std::size_t digitCount_ = 0;
};

/// Appends `pattern` to `out` with each "%s" replaced by the next argument, or by nothing once they have
/// run out. Every other "%" stays as it is, and arguments are never scanned for placeholders.
void appendFormatted(std::string& out, std::string_view pattern,
                     std::initializer_list<FormatArgument> arguments);

/// Replaces the text of `out`, reusing its memory. Neither pattern nor arguments may point into `out`.
template <typename... Arguments>
void formatInto(std::string& out, std::string_view pattern, const Arguments&... arguments) {
    out.clear();
    appendFormatted(out, pattern, {FormatArgument(arguments)...});
}

template <typename... Arguments>
std::string format(std::string_view pattern, const Arguments&... arguments) {
    std::string out;
    formatInto(out, pattern, arguments...);
    return out;
}

} // namespace platform
