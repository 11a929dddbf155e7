#pragma once

#include "pack/graphics/Sprite.h"
#include "pack/support/Cache.h"

namespace tools::pack {

/// All the sheets under one folder of content/art: the images of one atlas, or of the splash screen.
class ArtFolder {
public:
    ArtFolder(const Path& content, std::string name, const Cache& cache);

    const std::string& name() const { return name_; }
    /// Changes whenever any of the art does.
    const std::string& fingerprint() const { return fingerprint_; }

    /// Draws only the sheets that have changed. Throws when two images share a name.
    std::vector<Sprite> render(double scale) const;
    Files contactSheets() const;

private:
    std::vector<Sprite> renderSheet(const Path& sheet, double scale) const;

    std::string name_;
    const Cache& cache_;
    Path common_;
    std::vector<Path> sheets_;
    std::string fingerprint_;
};

} // namespace tools::pack
