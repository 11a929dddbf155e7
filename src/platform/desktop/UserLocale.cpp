/*
 * Works out the user's languages and number locale from environment variables. localeFor picks the
 * variable that counts, toTag turns its value into a tag, and both public functions build on the
 * two. The environment is read anew on every call.
 */
#include "platform/desktop/UserLocale.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace platform {
namespace {

constexpr const char* DEFAULT_TAG = "en-US";

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

/// "pt_BR.UTF-8" gives "pt-BR". The C locale, and anything that is not a locale's name, give the default.
std::string toTag(const std::string& name) {
    // Without either character the whole name stays. "de_DE@euro" gives "de_DE".
    std::string tag = name.substr(0, name.find_first_of(".@"));
    std::replace(tag.begin(), tag.end(), '_', '-');
    const bool wellFormed =
        std::all_of(tag.begin(), tag.end(), [](unsigned char c) { return std::isalnum(c) || c == '-'; });
    return !wellFormed || tag.empty() || tag == "C" || tag == "POSIX" ? DEFAULT_TAG : tag;
}

std::string localeFor(const char* category) {
    // The first variable that is not empty wins, so an empty LC_ALL counts as unset.
    for (const char* name : {"LC_ALL", category, "LANG"}) {
        if (const std::string value = environment(name); !value.empty()) {
            return toTag(value);
        }
    }
    return DEFAULT_TAG;
}

} // namespace

std::vector<std::string> userLanguages() {
    std::vector<std::string> tags;
    std::istringstream preferences(environment("LANGUAGE"));
    for (std::string name; std::getline(preferences, name, ':');) {
        if (!name.empty()) {
            tags.push_back(toTag(name));
        }
    }
    // Repeats stay in: "de:en" with LANG "de_DE" and no other variable gives "de", "en", "de-DE".
    tags.push_back(localeFor("LC_MESSAGES"));
    return tags;
}

std::string userNumberLocale() {
    return localeFor("LC_NUMERIC");
}

} // namespace platform
