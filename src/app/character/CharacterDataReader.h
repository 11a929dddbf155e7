#pragma once

#include "app/character/CharacterData.h"
#include "platform/data/Record.h"

#include <functional>

namespace app {

/// Turns the names that a character record holds into what they stand for.
struct CharacterLookups {
    std::function<std::string(const std::string& textId)> text;
    std::function<int(const std::string& soundName)> audioId;
};

/// The highest id, state or sequence that a record may give. Codes index tables, so a wild one must not be
/// taken at its word.
inline constexpr int MAX_CHARACTER_CODE = 9999;

/// Reads a list of character records. One that a run could not play is refused with a DataError that names
/// the character and the fault.
CharacterTable readCharacters(platform::Record list, const CharacterLookups& lookups);
/// The same, with the game's own texts and sounds.
CharacterTable readCharacters(platform::Record list);

} // namespace app
