#pragma once

#include "soak/readers/Readers.h"

namespace tools::soak {

/// The saves of a new player and of one who has played.
std::vector<platform::Bytes> saveSamples();
/// Takes the JSON text of a save, and gives it the right hash so that it gets past the check.
Reader::Trial openSave();

} // namespace tools::soak
