/*
 * Keeps one JSON value in a host store file named after the object, and turns unusable content
 * into null instead of an exception.
 */
#include "framework/core/SharedObject.h"

#include "platform/data/DataError.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Host.h"

#include <nlohmann/json.hpp>

namespace framework {

SharedObject::SharedObject(platform::Host& host, std::string_view name)
    : host_(host), file_(std::string(name) + ".json") {}

platform::Json SharedObject::read() const {
    try {
        // With parser exceptions off, malformed text gives a discarded value. That is not an
        // object, so it ends as null, just as a valid array or number does.
        auto value = platform::Json::parse(host_.stores().read(file_).value_or(""), nullptr, false);
        if (value.is_object()) {
            return value;
        }
    } catch (const platform::DataError& error) {
        host_.log(platform::LogLevel::ERROR, error.what());
    }
    return nullptr;
}

void SharedObject::write(const platform::Json& value) const {
    host_.store(file_, value.dump());
}

} // namespace framework
