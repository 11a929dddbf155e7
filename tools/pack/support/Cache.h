#pragma once

#include "pack/support/Files.h"

#include <functional>

namespace tools::pack {

/// Results of slow steps, filed under a digest of everything that went into them, the packer's own code
/// included. Several threads and processes may share one folder.
class Cache {
public:
    explicit Cache(Path folder) : folder_(std::move(folder)) {}

    /// Calls `make` only if no intact result is on file for `inputs`.
    Files fetch(std::string_view inputs, const std::function<Files()>& make) const;

    /// Deletes the results that have not been fetched for a week.
    void prune() const;

private:
    Path folder_;
};

/// A digest of the contents of `files`, for use in a cache's inputs.
std::string fingerprint(const std::vector<Path>& files);

} // namespace tools::pack
