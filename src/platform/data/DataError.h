#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

/// Input that cannot be used. The message reads "<where>: <problem>".
class DataError : public std::runtime_error {
public:
    DataError(std::string_view problem, std::string_view where)
        : std::runtime_error(std::string(where).append(": ").append(problem)) {}
};

} // namespace platform
