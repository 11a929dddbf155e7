#pragma once

#include <string_view>

namespace framework {
class AssetManager;
}

namespace app {

/// Compares the data files with their digests in the manifest "dat00", which `key` opens. Throws a DataError
/// that names the first file that is missing or differs.
void checkDigest(const framework::AssetManager& assets, std::string_view key);

} // namespace app
