#pragma once

#include "framework/SaveParticipant.h"

#include <span>

namespace app {

/// The save object and its envelope: the JSON text and an enciphered hash of it, under two storage keys.
class SaveGame {
public:
    using Participants = std::span<framework::SaveParticipant* const>;

    static constexpr std::string_view TEXT_KEY = "savegame";
    static constexpr std::string_view HASH_KEY = "savegame_hash";
    /// A longer save is refused as damaged before it is checked or parsed. A save after a long career, with
    /// the campaign won and the achievements hunted, is some 6 KB.
    static constexpr std::size_t MAX_TEXT_BYTES = 1 << 20;
    /// The sealed hash is some 110 bytes long whatever the save.
    static constexpr std::size_t MAX_SEALED_HASH_BYTES = 1 << 10;

    SaveGame();
    ~SaveGame();

    /// Lets the participants read the stored save, if there is one. One that fails its check is read by
    /// nobody, and a DataError says so in words for the player.
    void read(Participants participants);
    /// Whether the save has a game section at all, whatever its type.
    bool hasGameSection() const;
    platform::Record gameSection() const;
    /// Sections that nobody writes stay as they were read.
    void write(const platform::Json& gameSection, Participants participants);

private:
    std::unique_ptr<platform::Json> object_;
};

} // namespace app
