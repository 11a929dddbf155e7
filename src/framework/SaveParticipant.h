#pragma once

#include "platform/core/Event.h"
#include "platform/data/Record.h"

namespace framework {

/// Sent by a participant on itself to have the whole save written.
inline constexpr platform::Event<> EVENT_SAVE_CHANGED{"EVENT_SAVE_CHANGED"};

/// A manager that owns one top-level section of the save game.
class SaveParticipant {
public:
    virtual ~SaveParticipant() = default;

    /// Takes the whole save. A missing or mistyped value leaves what the manager has.
    virtual void readSave(platform::Record save) = 0;
    /// Replaces its own section of the whole save.
    virtual void writeSave(platform::Json& save) const = 0;
    /// Goes back to a new player's state. A game reset asks only the sections that it erases, so one that
    /// outlives the reset needs none.
    virtual void erase() {}
};

} // namespace framework
