#pragma once

#include "pack/support/Files.h"
#include "platform/data/Json.h"

namespace tools::pack {

/// Reads each "datNN-<what>.json" under `folder` into the member "datNN" of one object. Files with the
/// same number are merged in name order.
platform::Json readDataSources(const Path& folder);

/// Merges objects key by key and appends lists. Any other clash throws, naming `where`.
void mergeData(platform::Json& into, const platform::Json& addition, const std::string& where);

/// An AMF3 file for each member of `data`, and dat00: the manifest of their digests, enciphered with `key`.
Files makeDataLibrary(const platform::Json& data, std::string_view key);

} // namespace tools::pack
