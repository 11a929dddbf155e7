/*
 * Validates a build's package id against its store, and reaches the running build through the
 * Forgeline instance.
 */
#include "framework/BuildConfig.h"

#include "framework/core/Forgeline.h"

#include <algorithm>
#include <cctype>

namespace framework {

// Works on a lower-case copy, so "com.example.Amazon" passes for Amazon; other stores accept any
// id.
void BuildConfig::check() const {
    std::string id = packageId;
    std::transform(id.begin(), id.end(), id.begin(), [](unsigned char c) { return std::tolower(c); });
    if (store == STORE_AMAZON && id.find("amazon") == std::string::npos) {
        throw std::runtime_error(
            "The store is Amazon but there is no 'amazon' in the package name. Did you forget to edit it?");
    }
}

const BuildConfig& build() {
    return Forgeline::instance().build();
}

} // namespace framework
