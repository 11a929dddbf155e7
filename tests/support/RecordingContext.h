#pragma once

#include "platform/services/NativeContext.h"

#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <vector>

namespace tests {

/// A native side of an extension that notes every call, as "name[arguments]", and gives the answers that it
/// is told; null for any other function.
class RecordingContext final : public platform::NativeContext {
public:
    platform::Json call(std::string_view function, const platform::Json& arguments) override {
        calls.push_back(std::string(function) + arguments.dump());
        const auto answer = answers.find(std::string(function));
        return answer == answers.end() ? platform::Json() : answer->second;
    }

    std::vector<std::string> calls;
    std::map<std::string, platform::Json> answers;
};

} // namespace tests
