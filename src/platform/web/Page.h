#pragma once

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

/// What the browser does for us; the bodies are in Page.js. Texts are UTF-8, and one that is returned belongs
/// to the caller.
extern "C" {

/// The preferred languages as tags, with commas between them.
char* pageLanguages();
/// Whether the address asks for trace lines, with `?traces`.
bool pageWantsTraces();
bool pageIsOnline();
/// Null when the key was never written or the storage is closed to us.
char* pageReadStore(const char* key);
/// Null when it is stored, else the reason why not.
char* pageWriteStore(const char* key, const char* text);
/// An empty `locale` is the browser's own.
char* pageFormatNumber(double value, int fractionDigits, const char* locale);
void pageFillWithEntropy(void* bytes, std::size_t count);
void pageOpen(const char* url);
/// Calls a global function by its dotted name with a JSON list of arguments. False if it is missing or
/// throws.
bool pageCall(const char* function, const char* arguments);
/// Keeps sounds running silently until the player's first touch lets the browser play them.
void pageStartSoundOnTouch();
/// Tells the page that the program has stopped. A player leaves by closing the page, so this is always a
/// failure.
void pageGameEnded(const char* reason);
}

namespace platform {

/// Takes over a text that one of the functions above returned.
inline std::optional<std::string> takePageText(char* text) {
    const std::unique_ptr<char, decltype(&std::free)> owner(text, std::free);
    return text ? std::optional<std::string>(text) : std::nullopt;
}

} // namespace platform
