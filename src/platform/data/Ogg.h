#pragma once

#include "platform/data/Bytes.h"

/// Ogg Vorbis sounds. Bad input throws a `DataError` that names `source`.
namespace platform::ogg {

/// The playing time in seconds, from the page headers alone.
double duration(ByteView bytes, std::string_view source = "Ogg");

} // namespace platform::ogg
