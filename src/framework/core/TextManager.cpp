/*
 * Loads the texts of one language from its XML file into a flat map and looks them up by id. A
 * language must be set before any lookup can succeed. Switching replaces the whole map, so texts
 * of two languages are never mixed.
 */
#include "framework/core/TextManager.h"

#include "platform/data/DataError.h"
#include "platform/data/Format.h"
#include "platform/data/Xml.h"
#include "platform/runtime/Files.h"

#include <algorithm>

namespace framework {
namespace {

std::string fileOf(std::string_view code) {
    return platform::format("cfg/text.%s.xml", code);
}

// Compares ASCII ranges, so the result does not depend on the locale, and dots and slashes are
// refused.
bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Turns each backslash followed by the letter n into one real line break. The search resumes at
// the replaced position, and as the break is not a backslash, the loop moves on and ends.
std::string withLineBreaks(std::string text) {
    constexpr std::string_view MARKER = "\\n";
    for (auto at = text.find(MARKER); at != std::string::npos; at = text.find(MARKER, at)) {
        text.replace(at, MARKER.size(), "\n");
    }
    return text;
}

} // namespace

bool TextManager::hasLanguage(std::string_view code) const {
    // The test for emptiness is needed because all_of() is true for an empty range. The letters
    // are checked before the code is used to look for a file.
    return !code.empty() && std::all_of(code.begin(), code.end(), isLetter) && files_.exists(fileOf(code));
}

void TextManager::setLanguage(std::string_view code) {
    const std::string file = fileOf(code);
    if (!hasLanguage(code)) {
        throw platform::DataError("there is no such text file", file);
    }
    // Parsed before the old texts are cleared, so a file that fails to parse leaves the previous
    // language in place.
    const pugi::xml_document document = platform::parseXml(files_.read(file), file);
    texts_.clear();
    for (const pugi::xml_node& section : document.child("text").children()) {
        for (const pugi::xml_node& key : section.children()) {
            // Section "shop" with key "title" becomes "shop.title". If an id occurs twice, the
            // later one wins.
            texts_[platform::format("%s.%s", section.name(), key.name())] =
                withLineBreaks(key.attribute("text").value());
        }
    }
    languageCode_ = code;
}

const std::string& TextManager::getText(std::string_view id) const {
    const std::string* text = findText(id);
    if (!text) {
        throw platform::DataError(platform::format("there is no text \"%s\"", id), fileOf(languageCode_));
    }
    return *text;
}

const std::string* TextManager::findText(std::string_view id) const {
    const auto found = texts_.find(id);
    return found == texts_.end() ? nullptr : &found->second;
}

} // namespace framework
